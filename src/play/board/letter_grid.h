#pragma once

#include <string>
#include <vector>

#include "data/levels/keyword.h"
#include "play/board/letter.h"

using Tiles = std::vector<Handle<Letter>>;

// The tiles of a board, of any height, and the questions that play asks about them. Every mode's board is one.
class LetterGrid : public Component {
public:
    int Width() const { return width; }
    int Height() const;
    const Tiles& Letters() const { return letters; }

    // Null off the board.
    Letter* At(Point cell) const;
    Letter* GetLetter(const Data::Location& location, int letterIdx) const { return At(location.CellOf(letterIdx)); }

    // The tile that the pointer means; null off the board and where something else lies over it. A press in the gap
    // between tiles takes the nearest, unless that was thrown away.
    Letter* PickPressed(const Ray& ray) const;
    // A drag does the same, except where four tiles meet: a diagonal passes there, and must not flicker sideways.
    Letter* PickDragged(const Ray& ray) const;

    // The end of a straight selection that stays on the board and crosses no thrown tile.
    Letter& GetAdjustedEndMarkingLetter(const Letter& start, const Letter& finger, DIRECTION direction) const;
    Tiles GetMarkingLetters(const Letter& start, const Letter& end, DIRECTION direction) const;
    // Empty for a word that leaves the board.
    Tiles GetMarkingLetters(const Data::Keyword& word) const;
    std::string GetMarkingText(const Letter& start, const Letter& end, DIRECTION direction) const;

    void SetFont(const Font& font);

    // Hands the tiles back to the pool.
    virtual void ResetBoard();

protected:
    // One tile a character, row by row, laid out under the parent by the visual settings for that width.
    void Fill(std::string_view board, int boardWidth, SceneObject& parent);
    virtual Letter& CreateLetter(char character, int index, SceneObject& parent);

    Tiles letters;

private:
    Letter* Pick(const Ray& ray, float deadCorner) const;
    // Empty unless all are on the board.
    Tiles TilesAt(const std::vector<Point>& cells) const;

    int width = 0;
    // Behind the tiles, to catch what falls between them.
    Handle<BoxCollider> backing;
};
