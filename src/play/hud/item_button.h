#pragma once

#include "play/hud/slide.h"
#include "style/buttons.h"

// The button of a help that costs an item or coins. It shows one of: a lock, the video mark, how many items the player
// owns, the price.
class ItemButton final : public Component {
public:
    enum class Proposal { Pulse, Jump };

    // Back in its place, and refreshed.
    void Init();
    // Reads the wallet again.
    void Refresh();
    // A locked button is grey and takes no press.
    void SetLocked(bool isLocked);
    void SetRewardVideoMark(bool isActive);
    void ForceHideRewardVideoMark() { SetRewardVideoMark(false); }
    bool IsActiveRewardVideoMark() const { return offersVideo; }

    void AlertLackCoin(Action onComplete);
    // Slides away for the rest of the level: there is nothing left for it to do.
    void AnimateDisable();
    void Propose(Action onComplete);
    // The icon glows green while the player chooses a letter.
    void AnimateEnableScaleHint();
    void StopEnableScaleHintAnimation();
    // Ends the alert and the proposal without their callbacks.
    void CallOff();

    // In the world, wherever the button is just now.
    Rect Bounds() const;

    // Empty where only coins pay.
    std::string itemId;
    Proposal proposal = Proposal::Pulse;

    Handle<Slide> slide;
    // The alert shakes the one, the proposal moves the other.
    Handle<SceneObject> shaker;
    Handle<style::Button> core;
    Handle<BoxCollider> touchBox;
    Handle<Sprite> icon;
    Handle<SceneObject> priceRoot, countRoot, rewardVideoMark, lock;
    Handle<Label> countLabel;

private:
    bool isLocked = false;
    bool offersVideo = false;
    Scope animations;
};
