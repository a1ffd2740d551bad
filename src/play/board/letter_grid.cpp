/*
 * Holds the tiles row by row in one vector and answers by cell, by pointer or by word. Fill sets
 * the width, makes the tiles and stretches one collider behind them; Pick uses that collider to
 * turn a point between tiles into a cell. At is the one gate to the vector by cell, and the
 * selection methods rest on its null for cells off the board.
 */
#include "play/board/letter_grid.h"

#include "data/visual_config.h"
#include "modules/pool/pool.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kTileZ = -2;
// How far beyond the outer cells the pointer still means them, in world units.
constexpr float kRim = 0.4f;
// In pitches from a tile's centre, on both axes.
constexpr float kDragDeadCorner = 0.25f;

}  // namespace

// Zero before the first Fill and after ResetBoard. It rounds down, so the board's text should be
// whole rows: 12 characters at width 5 count as 2 rows.
int LetterGrid::Height() const { return width > 0 ? static_cast<int>(letters.size()) / width : 0; }

Letter* LetterGrid::At(Point cell) const {
    // Both axes are checked because an x that is too large would slip into the next row: at width
    // 5, (5, 0) would give the tile of (0, 1).
    if (cell.x < 0 || cell.x >= width || cell.y < 0 || cell.y >= Height()) return nullptr;
    return letters[cell.x + cell.y * width].Get();
}

Letter* LetterGrid::PickPressed(const Ray& ray) const {
    Letter* tile = Pick(ray, std::numeric_limits<float>::infinity());
    // A thrown tile's own collider is off, but the backing can still lead to its cell.
    return tile && !tile->IsThrew() ? tile : nullptr;
}

// This may return a thrown tile; GetAdjustedEndMarkingLetter then ends the selection before it.
Letter* LetterGrid::PickDragged(const Ray& ray) const { return Pick(ray, kDragDeadCorner); }

Letter* LetterGrid::Pick(const Ray& ray, float deadCorner) const {
    const BoxCollider* hit = Raycast(ray);
    if (!hit) return nullptr;
    // Anything but the backing was hit directly: a tile, or an object without a Letter, which
    // gives null.
    if (backing != hit) return hit->Object().Get<Letter>();

    const Vec2 last(width - 1, Height() - 1);
    const Vec2 fromCenter = Vec2(backing->ToLocal(ray.world)) - backing->center;
    // Turns the offset from the centre into cells, with y flipped because rows count downwards. At
    // width 5, one pitch right of the centre is 1 + 2, so column 3.
    const Vec2 inCells = fromCenter * Vec2(1, -1) / VisualConfig::Instance().LetterSpacing(width) + last / 2.f;
    // Points on the rim are pulled to the outer cells.
    const Vec2 onBoard = glm::clamp(inCells, Vec2(0), last);
    const Vec2 nearest = glm::round(onBoard);
    const Vec2 miss = glm::abs(onBoard - nearest);
    // The smaller miss decides, so a point is refused only when it is far off on both axes: (0.4,
    // 0.1) still takes the tile, (0.3, 0.4) does not.
    if (std::min(miss.x, miss.y) > deadCorner) return nullptr;
    return At({static_cast<int>(nearest.x), static_cast<int>(nearest.y)});
}

Letter& LetterGrid::GetAdjustedEndMarkingLetter(const Letter& start, const Letter& finger, DIRECTION direction) const {
    const auto isOpen = [this](Point cell) { return At(cell) && !At(cell)->IsThrew(); };
    // The walk begins at the start's own cell, so the result is at least the start tile.
    return *Handle(At(ClampSelection(start.Cell(), finger.Cell(), direction, isOpen)));
}

Tiles LetterGrid::GetMarkingLetters(const Letter& start, const Letter& end, DIRECTION direction) const {
    return TilesAt(CellsBetween(start.Cell(), end.Cell(), direction));
}

Tiles LetterGrid::GetMarkingLetters(const Data::Keyword& word) const {
    Tiles tiles = TilesAt(word.Cells());
    if (tiles.empty()) Debugger::Error("The word \"{}\" does not lie on the board", word.text);
    return tiles;
}

std::string LetterGrid::GetMarkingText(const Letter& start, const Letter& end, DIRECTION direction) const {
    std::string text;
    for (const auto& tile : GetMarkingLetters(start, end, direction)) text += tile->Text();
    if (text.empty()) {
        const Point next = start.Cell() + GameUtility::ConvertDirectionToIndexVector(direction);
        Debugger::Assert(false, fmt::format("GetMarkingText_Dir Miss ?! : {},{} / {},{} / {} / {},{}", start.X(),
                                            start.Y(), end.X(), end.Y(), NameOf(direction), next.x, next.y));
    }
    return text;
}

Tiles LetterGrid::TilesAt(const std::vector<Point>& cells) const {
    Tiles tiles;
    // One cell off the board discards the whole run, so callers never get part of a word.
    for (const Point cell : cells)
        if (!tiles.emplace_back(At(cell))) return {};
    return tiles;
}

void LetterGrid::SetFont(const Font& font) {
    for (const auto& tile : letters) tile->SetFont(font);
}

void LetterGrid::ResetBoard() {
    // The vector is emptied first, so the board no longer refers to tiles that are going back.
    for (const auto& tile : std::exchange(letters, {}))
        if (tile) KSPool::Abandon(*tile);
    // An empty board must not catch the pointer; the next Fill switches the collider on again.
    if (backing) backing->SetEnabled(false);
}

// Tiles are appended, so a board that is already filled needs ResetBoard first. A width below 2
// leaves everything as it was.
void LetterGrid::Fill(std::string_view board, int boardWidth, SceneObject& parent) {
    if (!Debugger::Assert(boardWidth > 1, "A board is at least two letters wide")) return;
    width = boardWidth;
    const VisualConfig& config = VisualConfig::Instance();
    const float pitch = config.LetterSpacing(width);
    // The centre of the top left tile, from which the columns run right and the rows down.
    const Vec2 first(-config.Size(width) / 2, config.Size(width) / 2 + config.LetterCorrectionY(width));

    for (int index = 0; const char character : board) {
        Letter& tile = CreateLetter(character, index++, parent);
        tile.SetLocalPosition({first.x + pitch * tile.X(), first.y - pitch * tile.Y(), kTileZ});
        tile.SetFontSize(config.FontSize(width));
        tile.SetColliderSize(pitch);
        letters.emplace_back(tile);
    }

    // Comes after the loop because Height counts the tiles.
    backing = parent.GetOrAdd<BoxCollider>();
    backing->SetEnabled(!letters.empty());
    backing->size = pitch * Vec2(width, Height()) + 2 * kRim;
    // Midway between the first and last tile: for 5 by 4, that is 2 pitches right and 1.5 down
    // from the first.
    backing->center = first + pitch * Vec2(width - 1, 1 - Height()) / 2.f;
}

// A board with its own kind of tile overrides this. The tile must come back with its index set,
// since Fill places it by its X and Y.
Letter& LetterGrid::CreateLetter(char character, int index, SceneObject& parent) {
    return Letter::Create(character, index, width, parent);
}
