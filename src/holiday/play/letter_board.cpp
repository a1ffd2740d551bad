/*
 * Moves the letters up through a fixed window and tells when they are gone. Heights are local to
 * the board, and the scroll end is judged from the root's position alone.
 */
#include "holiday/play/letter_board.h"

#include "data/visual_config.h"
#include "engine/scene/clip.h"

namespace HolidayMode {

void LetterBoard::Load(const Data::Level& levelData) {
    IsScrollPause = false;
    Fill(levelData.board, levelData.size, *lettersRoot);
    contentsHeight = VisualConfig::Instance().LetterSpacing(Width()) * Height();
    Rewind();
}

void LetterBoard::Rewind() { lettersRoot->SetLocalPosition({0, -1.25f * VisualConfig::Instance().Size(Width()), -11}); }

void LetterBoard::ScrollUpdate(float deltaTime) {
    lettersRoot->SetLocalY(lettersRoot->LocalPosition().y + scrollSpeed * deltaTime);
    // Hidden here until the next start animation shows the letters again.
    if (IsScrollEnd()) lettersRoot->SetActive(false);
}

bool LetterBoard::Shows(const Letter& tile) const {
    // Tests two points, a third of the font size above and below the centre. The tile counts as
    // seen if either is inside the window.
    const Vec2 center(tile.Position());
    const Vec2 toEdge(0, tile.FontSize() / 3);
    return !Clip::Hides(tile, center + toEdge) || !Clip::Hides(tile, center - toEdge);
}

Sequence LetterBoard::PlayStartAnimation() {
    Rewind();
    Parent()->SetLocalScale(0);
    return Sequence(*this).Append(Parent()->ScaleTo(1, 0.5f)).Call([this] { lettersRoot->SetActive(true); });
}

Sequence LetterBoard::SlidingOutRemainLetters() {
    return Sequence(*this)
        .Append(lettersRoot->LocalMoveYTo(contentsHeight + 1, 0.5f).SetEase(Ease::InOutBack))
        .Call([this] { lettersRoot->SetActive(false); });
}

Sequence LetterBoard::PlayClearAnimation() { return Sequence(*this).Append(Parent()->ScaleTo(0, 0.2f)); }

}  // namespace HolidayMode
