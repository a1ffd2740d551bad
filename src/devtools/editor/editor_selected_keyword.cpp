/*
 * Keeps a word's stored location apart from where its tiles are drawn, so that a drag can be tried
 * and undone. A drag starts with MoveStart, shifts and turns the tiles while their states show
 * whether they would fit, and ends in SetLocation or CancelMove. Tile i belongs to cell i counted
 * from the word's start.
 */
#include "devtools/editor/editor_selected_keyword.h"

// The new direction is read from the member data, which is declared earlier and so already holds
// the word. Flagging the tiles makes a later crossing word add its own instead of sharing them.
EditorSelectedKeyword::EditorSelectedKeyword(TYPE type, Data::Keyword word, Tiles tiles, BoardInfo board)
    : type(type),
      data(std::move(word)),
      letters(std::move(tiles)),
      newDirection(data.location.direction),
      board(board) {
    for (const auto& tile : letters) tile->IsPartOfKeyword = true;
}

void EditorSelectedKeyword::SetState(STATE newState, EditorLetter::STATE tileState) {
    state = newState;
    for (const auto& tile : letters) tile->SetState(tileState);
}

void EditorSelectedKeyword::SetActiveMarking(bool on) {
    for (const auto& tile : letters) tile->SetActiveMarking(on);
}

void EditorSelectedKeyword::Move(Vec2 delta) {
    for (const auto& tile : letters) tile->Move(delta);
}

void EditorSelectedKeyword::SetNewDirection(GameUtility::DIRECTION direction) {
    newDirection = direction;
    const Data::Location fromOrigin{0, 0, direction};
    // The shift is the first tile's present distance from cell (0, 0). Laying the word out from
    // that cell and adding the shift turns it around the first tile, even between cells.
    const Vec3 shift = AnchorLetter().LocalPosition() - board.PositionOf({});
    for (int i = 1; i < std::ssize(letters); ++i)
        letters[i]->SetLocalPosition(board.PositionOf(fromOrigin.CellOf(i)) + shift);
}

void EditorSelectedKeyword::SetStateByMovable(Point delta) {
    const Data::Location target{data.location.posX + delta.x, data.location.posY + delta.y, newDirection};
    for (int i = 0; i < std::ssize(letters); ++i)
        letters[i]->SetState(board.Contains(target.CellOf(i)) ? EditorLetter::STATE::MOVABLE
                                                              : EditorLetter::STATE::IMMOVABLE);
}

// Answers from the states last set on the tiles. Right after MoveStart it is true, before a target
// has been tested.
bool EditorSelectedKeyword::IsMovable() const {
    return std::ranges::none_of(letters,
                                [](const auto& tile) { return tile->GetState() == EditorLetter::STATE::IMMOVABLE; });
}

void EditorSelectedKeyword::ResetLettersPosition() {
    for (int i = 0; i < std::ssize(letters); ++i)
        letters[i]->SetLocalPosition(board.PositionOf(data.location.CellOf(i)));
}

void EditorSelectedKeyword::CancelMove() {
    ResetLettersPosition();
    newDirection = data.location.direction;
}

void EditorSelectedKeyword::SetLocation(Data::Location location) {
    data.location = location;
    newDirection = location.direction;
}
