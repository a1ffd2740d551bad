/*
 * Keeps the first tile, the last tile and the direction of a running drag, and works out the tiles
 * and text afresh from these whenever they are asked for. Press must come first, since the start
 * tile is also the sign that a drag runs.
 */
#include "play/board/drag_tracker.h"

void DragTracker::Press(Letter& tile) {
    startMarkingLetter = endMarkingLetter = tile;
    markingDirection = DIRECTION::NONE;
    began.Raise(Current());
}

void DragTracker::Drag(Letter& tile) {
    if (!IsDragging()) return;
    markingDirection = Letter::Direction(*startMarkingLetter, tile);
    Letter& end = grid->GetAdjustedEndMarkingLetter(*startMarkingLetter, tile, markingDirection);
    // Stores the new end and compares the old one with it, so moving about without reaching
    // another end raises nothing.
    if (std::exchange(endMarkingLetter, end) != &end) changed.Raise(Current());
}

std::optional<Selection> DragTracker::Release() {
    // Read before Drop, which clears both ends.
    std::optional<Selection> selection = Held();
    Drop();
    return selection;
}

void DragTracker::Drop() {
    startMarkingLetter = endMarkingLetter = nullptr;
    markingDirection = DIRECTION::NONE;
}

std::optional<Selection> DragTracker::Held() const {
    if (!IsDragging()) return std::nullopt;
    return Current();
}

Selection DragTracker::Current() const {
    return {grid->GetMarkingLetters(*startMarkingLetter, *endMarkingLetter, markingDirection), markingDirection,
            grid->GetMarkingText(*startMarkingLetter, *endMarkingLetter, markingDirection)};
}
