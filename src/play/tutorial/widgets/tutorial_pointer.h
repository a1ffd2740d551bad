#pragma once

#include "data/game_enums.h"
#include "engine/draw/sprite.h"

// The hand that shows where to tap or how to drag. Positions are in the world, and are those of the fingertip.
class TutorialPointer final : public Component {
public:
    // In sprite units: the line at rest, and what it gains with each world unit.
    static constexpr float MIN_DISTANCE = 90;
    static constexpr float CAM_SIZE = 80;

    void Init();
    void ShowTouch(Vec2 position, float touchDuration);
    // Repeats until it is hidden.
    void ShowDrag(Vec2 fromPosition, Vec2 toPosition, float touchDuration, float dragDuration,
                  GameUtility::DIRECTION direction);
    Sequence Hide();
    bool IsDemonstrating() const { return currentSeq.IsAlive(); }

    Handle<Sprite> hand, markingLine;
    Handle<SceneObject> mkLineParent;

private:
    void Stop();
    void PlaceHand(Vec2 position, float scale);

    Sequence currentSeq, fading;
};
