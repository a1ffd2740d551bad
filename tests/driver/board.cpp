#include "driver/board.h"

#include "engine/scene/collider.h"
#include "play/board/letter.h"
#include "play/session/board_game.h"

namespace drive {
namespace {

const BoardGame* RunningGame() {
    const auto games = SceneObject::FindAll<BoardGame>();
    return games.empty() ? nullptr : games.front();
}

Ray RayTo(const Letter& tile) {
    const Camera& camera = *Camera::Of(tile);
    return camera.RayThrough(camera.WorldToScreen(tile.Position()));
}

bool CanPress(const BoardGame& game, const Letter& tile) {
    // A board that is still growing moves away under the finger.
    const bool hasFullSize = game.Grid().WorldScale().x > 0.99f;
    return hasFullSize && game.TakesBoardInput() && game.IsCorrectInput(RayTo(tile)) &&
           game.Grid().PickPressed(RayTo(tile)) == &tile;
}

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
        if (stroke && StrokeBetween(cells.back(), cells.front())) strokes.push_back(*stroke);
    }
    return strokes;
}

int UnfoundWordCount() {
    const BoardGame* game = RunningGame();
    return game ? std::ssize(game->UnfoundWords()) : 0;
}

}  // namespace drive
