#pragma once

#include "engine/draw/sprite.h"
#include "modes/smart/area_rules.h"
#include "play/board/letter_grid.h"

namespace SmartMode {

// A square of tiles that makes a quarter turn clockwise when its hub is tapped. The letters stay upright.
class RollingArea final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "RollingArea";
    static constexpr float kTurnSeconds = 0.7f;

    // Takes over the board's tiles in that block, which lies on the board.
    static RollingArea& Create(const Block& block, const LetterGrid& board);
    void Release() override;

    // Does nothing while it is turning.
    void Rolling(Action onComplete);
    bool IsRolling() const { return isRolling; }

    const Block& Extent() const { return block; }
    bool Holds(const Letter& tile) const { return block.Contains(tile.Cell()); }
    // The tiles by the cells that they stand on, or are turning to, row by row.
    int Count() const { return std::ssize(letters); }
    Letter& Item(int i) const { return *letters.at(i); }
    int IndexToLetterBoardIndex(int i) const { return indicesAtLetterBoard.at(i); }

    // In the world.
    Rect Bounds() const;
    // The cell whose upper right corner the hub stands on.
    Point HubCell() const { return block.leftTop + Point((block.side - 1) / 2, block.side / 2); }

    // It turns, with the tiles and the plate under them.
    Handle<SceneObject> rootOfLetters;
    Handle<Sprite> plate, rim;
    // Drawn for a pitch of one unit.
    Handle<BoxCollider> hub;
    Handle<SceneObject> hubArrow;

private:
    void Init(const Block& newBlock, const Letter& first, const Letter& last);
    void Add(Letter& tile);
    void ReorderLetters();
    void EndTurn();

    Block block;
    Tiles letters;
    // What the next turn is written into.
    Tiles dummyList;
    std::vector<int> indicesAtLetterBoard;
    // After the completed turns: 0, -90, -180 or -270.
    int currentDegree = 0;
    bool isRolling = false;
    Scope turn;
};

}  // namespace SmartMode
