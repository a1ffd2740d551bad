#pragma once

#include "data/levels/keyword.h"
#include "devtools/editor/grid_cell.h"

// Where the cells of an editor's board lie, in the space of their parent.
struct BoardInfo {
    static constexpr float kCellZ = -2;

    bool Contains(Point cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < boardSize && cell.y < boardHeight; }
    Vec3 PositionOf(Point cell) const { return {startX + gap * cell.x, startY - gap * cell.y, kCellZ}; }

    int boardSize = 0, boardHeight = 0;
    float startX = 0, startY = 0, gap = 0;
};

// A word on the editor's board: its tiles, which are selected, dragged and turned together.
class EditorSelectedKeyword final : public Tracked {
public:
    enum class TYPE { NORMAL, HIDDEN, EXTRA };
    enum class STATE { NONE, SELECTED, MOVE };
    using Tiles = std::vector<Handle<EditorLetter>>;

    // One tile a letter, in reading order.
    EditorSelectedKeyword(TYPE type, Data::Keyword data, Tiles letters, BoardInfo board);

    TYPE Type() const { return type; }
    STATE State() const { return state; }
    const Data::Keyword& Word() const { return data; }
    const std::string& Text() const { return data.text; }
    const Tiles& Letters() const { return letters; }
    EditorLetter& AnchorLetter() const { return *letters.front(); }
    bool Contains(const EditorLetter& tile) const { return std::count(letters.begin(), letters.end(), &tile) > 0; }

    void Select() { SetState(STATE::SELECTED, EditorLetter::STATE::SELECTED); }
    void CancelSelect() { SetState(STATE::NONE, EditorLetter::STATE::NONE); }
    void SetActiveMarking(bool on);

    // While it is dragged only its tiles move; its location stays until SetLocation.
    void MoveStart() { SetState(STATE::MOVE, EditorLetter::STATE::MOVABLE); }
    void Move(Vec2 delta);
    GameUtility::DIRECTION NewDirection() const { return newDirection; }
    // Turns the tiles about the first one.
    void SetNewDirection(GameUtility::DIRECTION direction);
    // Shows which tiles would be on the board if the word started that far from its location.
    void SetStateByMovable(Point delta);
    bool IsMovable() const;
    void CancelMove();
    void SetLocation(Data::Location location);

private:
    void SetState(STATE newState, EditorLetter::STATE tileState);
    void ResetLettersPosition();

    TYPE type;
    STATE state = STATE::NONE;
    Data::Keyword data;
    Tiles letters;
    GameUtility::DIRECTION newDirection;
    BoardInfo board;
};
