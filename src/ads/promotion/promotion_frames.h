#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/collider.h"

class CrossPromotion;
class CrossPromotionManager;

// Holds a promoted app: reports its impression once it can be seen, and turns presses into its click.
class CrossPromotionFrame : public Component {
public:
    virtual void SetLocalScale(Vec3 scale) = 0;
    virtual bool CanImpress() const { return true; }

    void OnPress();
    void OnRelease();
    void RevokeClick();

    Handle<CrossPromotionManager> manager;
    Handle<CrossPromotion> curCP;
    Handle<Sprite> plate;
    float tweenDuration = 1;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    // The touch box is a little larger than the plate.
    void Fit(Vec2 size, Vec3 restScale);

private:
    bool IsPointerOver() const;
    void AnimatePress();
    void AnimateRelease() { AnimateTo(onUpScale); }
    void AnimateTo(Vec3 scale);

    Vec3 onUpScale{1}, onDownScale{1};
    bool isPress = false, isMouseover = false;
    Tween squeeze;
};

// The main screen's single frame.
class CP_FrameRolling final : public CrossPromotionFrame {
public:
    void SetLocalScale(Vec3 scale) override { Fit(plate->Size(), scale); }
};

// One of the clear popups' row. Its scale is given as its size.
class CP_FrameLineup final : public CrossPromotionFrame {
public:
    // Where the row can be seen: in a wide window it keeps to the middle, or its icons would grow over the popup.
    static Rect ScreenOf(const Camera& camera);
    static bool IsFullyVisibleFrom(Rect area, const Camera& camera) { return VisibleCorners(area, camera) == 4; }
    static bool IsVisibleFrom(Rect area, const Camera& camera) { return VisibleCorners(area, camera) > 0; }

    void SetLocalScale(Vec3 scale) override { Fit(Vec2(scale), Vec3(1)); }
    bool CanImpress() const override;

private:
    static int VisibleCorners(Rect area, const Camera& camera);
};
