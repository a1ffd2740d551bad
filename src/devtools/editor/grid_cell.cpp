/*
 * Implements the pooled cells and letter tiles of the editor's board. A cell lists the tiles
 * seated on it but does not parent them: they are its siblings in the scene, and so share its
 * coordinate space. Tiles arrive through AddLetter, which links, parents and seats them, and go
 * back to the pool through AbandonLetters. Reused objects carry old state, so creation and release
 * reset it.
 */
#include "devtools/editor/grid_cell.h"

#include "data/visual_config.h"
#include "engine/base/console.h"
#include "modules/pool/pooled.h"
#include "play/filter/word_layout.h"

namespace {

constexpr Color kFits{0, 1, 0, 0.2f}, kOffBoard{1, 0, 0, 0.2f};
constexpr float kClueLabelZ = -3;

}  // namespace

EditorLetter& EditorLetter::Create(char letter, SceneObject& parent) {
    auto& tile = TakeFromPool<EditorLetter>(parent);
    tile.SetText(letter);
    tile.CancelSelect();
    tile.SetActiveMarking(false);
    return tile;
}

void EditorLetter::Release() {
    CancelSelect();
    Cell = nullptr;
    // A reused tile that still had this flag would look taken, and GetKeywordLetter would pass it
    // over.
    IsPartOfKeyword = false;
    KSRecycler::Release();
}

void EditorLetter::SetState(STATE newState) {
    state = newState;
    stateImage->SetActive(state != STATE::NONE);
    // SELECTED and MOVABLE share the green; IMMOVABLE alone is red.
    stateImage->SetColor(state == STATE::IMMOVABLE ? kOffBoard : kFits);
}

void EditorLetter::SetImageSize(float size) {
    for (const auto& image : {stateImage, markingImage}) image->SetLocalScale(size * IMAGE_DEFAULT_SCALE);
}

GridCell& GridCell::Create(int index, int boardSize, SceneObject& parent) {
    auto& cell = TakeFromPool<GridCell>(parent);
    cell.index = index;
    // Index 7 on a board 5 wide is column 2, row 1.
    cell.coordinates = {index % boardSize, index / boardSize};
    cell.fontSize = VisualConfig::Instance().FontSize(boardSize);
    cell.SetIsClue(false);
    return cell;
}

GridCell& GridCell::Create(char letter, int index, int boardSize, SceneObject& parent) {
    GridCell& cell = Create(index, boardSize, parent);
    // The tile is seated with the cell's position and image size of this moment, so the caller has
    // to place the cell and then call RePositionAndSizeLetters, as the board's LayOut does.
    cell.AddNewLetter(letter);
    return cell;
}

void GridCell::Release() {
    // The tiles hang under the cell's parent, so releasing the cell alone would leave them on the
    // board.
    Clear(false);
    KSRecycler::Release();
}

void GridCell::AddLetter(EditorLetter& tile) {
    tile.Cell = *this;
    tile.AttachTo(Parent());
    Seat(tile);
    letters.emplace_back(tile);
}

void GridCell::Seat(EditorLetter& tile) const {
    tile.SetLocalPosition(LocalPosition());
    tile.SetFontSize(fontSize);
    tile.SetImageSize(imageSize);
}

EditorLetter& GridCell::AddNewLetter(char text) {
    AddLetter(EditorLetter::Create(text, *Parent()));
    return *letters.back();
}

EditorLetter& GridCell::GetKeywordLetter(char text) {
    for (const auto& tile : letters)
        if (!tile->IsPartOfKeyword && tile->Text() == text) return *tile;
    return AddNewLetter(text);
}

EditorLetter* GridCell::GetLetter(bool isKeywordLetter) {
    for (const auto& tile : letters)
        if (tile->IsPartOfKeyword == isKeywordLetter) return tile.Get();
    // The blank gives an empty cell something to select and type into. If nothing is typed, a
    // later Trim hands it back.
    return isKeywordLetter ? nullptr : &AddNewLetter(EditorLetter::kBlank);
}

bool GridCell::IsIncludePartOfKeyword() const {
    return std::ranges::any_of(letters, [](const auto& tile) { return tile->IsPartOfKeyword; });
}

bool GridCell::IsEmpty() const {
    // This is also true of a cell without tiles, which lets IsValid reject it before the first
    // tile is read.
    return std::ranges::all_of(letters, [](const auto& tile) { return tile->IsEmpty(); });
}

bool GridCell::IsValid() const {
    return !IsEmpty() && std::ranges::all_of(letters, [this](const auto& tile) { return tile->Text() == Text(); });
}

void GridCell::SetIsClue(bool isMarked) {
    isClue = isMarked;
    SetClueCountLabel();
}

void GridCell::SetClueCountLabel() {
    // A clue shows its tile count, a cell that could become one shows a dash, and the rest show
    // nothing.
    clueCountLabel->SetText(IsClue() ? std::to_string(ClueCount()) : IsCanBeClue() ? "-" : "");
}

void GridCell::AbandonLetters(const std::function<bool(const EditorLetter&)>& isToGo) {
    std::erase_if(letters, [&](const Handle<EditorLetter>& tile) {
        // Handles whose tile is gone are dropped from the list too, without a call to the pool.
        if (tile && !isToGo(*tile)) return false;
        if (tile) KSPool::Abandon(*tile);
        return true;
    });
}

void GridCell::Trim() { AbandonLetters(&EditorLetter::IsEmpty); }

void GridCell::Clear(bool withoutKeywordLetter) {
    AbandonLetters([=](const EditorLetter& tile) { return !withoutKeywordLetter || !tile.IsPartOfKeyword; });
}

void GridCell::AutoFill() {
    // One letter is drawn for the whole cell, so several blanks receive the same one and the cell
    // stays valid.
    const char letter = WordLayout::RandomLetter();
    if (letters.empty()) AddNewLetter(letter);
    for (const auto& tile : letters)
        if (tile->IsEmpty()) tile->SetText(letter);
}

void GridCell::RePositionAndSizeLetters(float size) {
    // Stored so that tiles added later, such as those of a crossing word, are seated at the same
    // size.
    imageSize = size;
    for (const auto& tile : letters) Seat(*tile);
}

void GridCell::SetColliderSize(float size) {
    collider->size = Vec2(size);
    outline->SetLocalScale(size * OUTLINE_DEFAULT_SCALE);
    center->SetLocalScale(size * CENTER_DEFAULT_SCALE);
    clueCountLabel->SetLocalPosition({size * CLUE_DEFAULT_POS_X, size * CLUE_DEFAULT_POS_Y, kClueLabelZ});
}

void GridCell::Print() const {
    for (const auto& tile : letters) Console::Info(std::string("-------- print letters : ") + tile->Text());
}
