#pragma once

#include <optional>

#include "play/board/letter_grid.h"

// A straight run of tiles, in the order dragged.
struct Selection {
    Tiles tiles;
    DIRECTION direction = DIRECTION::NONE;
    std::string text;
};

// Turns a press, its drags and its release into one straight run of tiles.
class DragTracker {
public:
    explicit DragTracker(LetterGrid& grid) : grid(grid) {}

    void Press(Letter& tile);
    void Drag(Letter& tile);
    std::optional<Selection> Release();
    // Forgets a running drag without judging it.
    void Drop();
    bool IsDragging() const { return static_cast<bool>(startMarkingLetter); }
    // The selection so far, while a drag runs.
    std::optional<Selection> Held() const;

    Event<const Selection&> began;
    // The selection has another end.
    Event<const Selection&> changed;

private:
    Selection Current() const;

    Handle<LetterGrid> grid;
    Handle<Letter> startMarkingLetter, endMarkingLetter;
    DIRECTION markingDirection = DIRECTION::NONE;
};
