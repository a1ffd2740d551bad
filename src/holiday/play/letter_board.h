#pragma once

#include "data/levels/level_data.h"
#include "play/board/letter_grid.h"

namespace HolidayMode {

// A tall board that rises slowly through a window. Its animations scale its parent.
class LetterBoard final : public LetterGrid {
public:
    // World units a second.
    static constexpr float scrollSpeed = 0.7f;

    void Load(const Data::Level& levelData);

    void ScrollUpdate(float deltaTime);
    // The last row has left the window.
    bool IsScrollEnd() const { return lettersRoot->LocalPosition().y > contentsHeight; }
    // Whether any of the tile's letter can be seen.
    bool Shows(const Letter& tile) const;

    // Also rewinds the letters.
    Sequence PlayStartAnimation();
    Sequence SlidingOutRemainLetters();
    Sequence PlayClearAnimation();

    Handle<SceneObject> lettersRoot;
    bool IsScrollPause = false;

private:
    void Rewind();

    float contentsHeight = 0;
};

}  // namespace HolidayMode
