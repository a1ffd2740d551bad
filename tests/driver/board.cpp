/*
 * Finds the window points where a press would count at this moment, for dragging words and for
 * turning rolling areas. The functions look up the running game afresh and answer with nothing, or
 * zero, when there is none. StrokeBetween is the gate that the other point-finding functions pass
 * through. An answer describes the current frame, so a caller should use it before more frames
 * run.
 */
#include "driver/board.h"

#include "engine/scene/collider.h"
#include "modes/smart/rolling_area.h"
#include "play/board/letter.h"
#include "play/session/board_game.h"

namespace drive {
namespace {

// Null when no game is found, and the first one when there are several. The scene owns it, so the
// pointer is not kept between calls.
const BoardGame* RunningGame() {
    const auto games = SceneObject::FindAll<BoardGame>();
    return games.empty() ? nullptr : games.front();
}

// Goes from the world to the screen and back into a ray, so that the same value serves for hit
// tests and, through its screen member, as the point to press. The thing must be in the view of
// some camera.
Ray RayTo(const Component& thing) {
    const Camera& camera = *Camera::Of(thing);
    return camera.RayThrough(camera.WorldToScreen(thing.Position()));
}

bool IsAnyAreaRolling() {
    return std::ranges::any_of(SceneObject::FindAll<SmartMode::RollingArea>(), &SmartMode::RollingArea::IsRolling);
}

bool CanPress(const BoardGame& game, const Letter& tile) {
    // A board that is still growing moves away under the finger.
    const bool hasFullSize = game.Grid().WorldScale().x > 0.99f;
    // The last test asks the grid what the ray really hits, so a tile that another one covers does
    // not pass.
    return hasFullSize && !IsAnyAreaRolling() && game.TakesBoardInput() && game.IsCorrectInput(RayTo(tile)) &&
           game.Grid().PickPressed(RayTo(tile)) == &tile;
}

// Compares the tiles now lying along the word's place with its letters. A turned area can break
// this: T, A, E under the word TEA reads "TAE".
bool LiesOn(const LetterGrid& grid, const Data::Keyword& word) {
    std::string letters;
    for (const auto& tile : grid.GetMarkingLetters(word)) letters += tile->Text();
    return letters == word.Letters();
}

}  // namespace

std::optional<Stroke> StrokeBetween(Point from, Point to) {
    const BoardGame* game = RunningGame();
    const Letter* first = game ? game->Grid().At(from) : nullptr;
    const Letter* last = game ? game->Grid().At(to) : nullptr;
    // Just the first cell must be pressable; the last one only has to hold a tile.
    if (!first || !last || !CanPress(*game, *first)) return std::nullopt;
    return Stroke{RayTo(*first).screen, RayTo(*last).screen};
}

std::vector<Stroke> StrokesOfWords() {
    std::vector<Stroke> strokes;
    const BoardGame* game = RunningGame();
    if (!game) return strokes;
    for (const Data::Keyword& word : game->UnfoundWords()) {
        if (!LiesOn(game->Grid(), word)) continue;
        const auto cells = word.Cells();
        const auto stroke = StrokeBetween(cells.front(), cells.back());
        // Asked in both directions because StrokeBetween tests the starting tile alone. This way
        // both ends of the word are known to be pressable.
        if (stroke && StrokeBetween(cells.back(), cells.front())) strokes.push_back(*stroke);
    }
    return strokes;
}

std::optional<Vec2> HubOfAreaAt(Point cell) {
    // A stroke from the cell to itself asks whether the cell can be pressed, which also rules out
    // an area that is still rolling.
    if (!StrokeBetween(cell, cell)) return std::nullopt;
    for (const auto* area : SceneObject::FindAll<SmartMode::RollingArea>())
        if (area->Extent().Contains(cell)) return RayTo(*area->hub).screen;
    return std::nullopt;
}

std::optional<Vec2> HubOfScrambledArea() {
    const BoardGame* game = RunningGame();
    if (!game) return std::nullopt;
    for (const Data::Keyword& word : game->UnfoundWords()) {
        for (int i = 0; const char letter : word.Letters()) {
            // The index moves on here, before the check below can skip the letter, so that it
            // stays in step with the word.
            const Letter* tile = game->Grid().GetLetter(word.location, i++);
            if (!tile || tile->Text() == std::string{letter}) continue;
            // A wrong tile outside any area, or in one that cannot turn now, yields no hub, and
            // the search goes on with the next letter.
            if (const auto hub = HubOfAreaAt(tile->Cell())) return hub;
        }
    }
    return std::nullopt;
}

int UnfoundWordCount() {
    const BoardGame* game = RunningGame();
    return game ? std::ssize(game->UnfoundWords()) : 0;
}

bool AwaitsClear() {
    const BoardGame* game = RunningGame();
    return game && game->AwaitsClear();
}

}  // namespace drive
