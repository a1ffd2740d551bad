#pragma once

#include "engine/draw/sprite.h"
#include "play/board/letter.h"

namespace SmartMode {

// A tile with a badge that says how many unfound words run through it.
class ClueLetter final : public Letter {
public:
    static constexpr char kTemplate[] = "ClueLetter";
    // The badge's x and its type size follow the pitch; its y is in world units.
    static constexpr float CLUE_DEFAULT_POS_X = 0.37f, CLUE_DEFAULT_POS_Y = 0.4f, CLUE_DEFAULT_SIZE = 4.3f;

    static ClueLetter& Create(char c, int idx, int boardSize, int count, SceneObject& parent);
    void Init(char c, int idx, int boardSize, int newCount);
    void SetColliderSize(float pitch) override;
    // It stands on the right, unless something else does.
    void SetBadgeOnLeft(bool isOnLeft);

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    void DecreaseCount() { SetCount(count - 1); }

    Sequence PlayDecreaseCountEffect();
    Sequence PlayCompleteEffect() { return AnimateScaleUpDown(); }

    // Holds the letter and the badge. It shakes in the tile's place, so that marking lines stay as they are.
    Handle<SceneObject> face;
    // Drawn for a type size of one unit.
    Handle<SceneObject> badge;
    Handle<Sprite> badgeDisc;
    Handle<Label> countLabel;

private:
    void SetCount(int newCount);

    int count = 0;
};

}  // namespace SmartMode
