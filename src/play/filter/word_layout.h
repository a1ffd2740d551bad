#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/levels/keyword.h"

// Lays words out on an empty grid, longest first, at random starts and in the directions that the DirectionPicker
// deals. The heart of every board generator: the level editor's, the daily missions' and the one in the build.
class WordLayout {
public:
    static constexpr char EMPTY = ' ';
    static constexpr int FAIL = -1;

    struct Manner {
        // How many words in a hundred look for a start that crosses an earlier word.
        int crossingPercent = 0;
        // Leaves the log alone, for a caller that tries thousands of layouts and expects some to fail.
        bool isQuiet = false;
    };

    WordLayout() = default;
    explicit WordLayout(Manner manner) : manner(manner) {}

    // Starts over with a blank grid.
    void InitLetterBoard(int width, int height);

    // Both take the DirectionPicker's counts, stop at the first word that finds no place, and say whether all did.
    // An empty word is logged and skipped. What was placed before the stop stays.
    // On a square grid, in any direction; words may cross on a letter they share.
    bool PlaceAnywhere(std::vector<std::string> words, std::span<const int> difficultyCount);
    // Each word in a row of its own, east or west.
    bool PlaceInRows(std::vector<std::string> words, std::span<const int> difficultyCount);

    // Gives every blank a random letter.
    void Fill();
    static char RandomLetter();

    // Row by row.
    const std::string& LetterBoard() const { return letterBoard; }
    // In the order of placing, with their spaces.
    const std::vector<Data::Keyword>& Placed() const { return placed; }
    // The words that the last layout did not reach, from the one that found no place on, longest first.
    const std::vector<std::string>& Unplaced() const { return unplaced; }
    // The indices of the cells that the placed words cover.
    std::vector<int> WordCells() const;

private:
    using DIRECTION = GameUtility::DIRECTION;

    std::vector<std::string> SortKeywordsByLength(std::vector<std::string> words) const;
    bool PlaceInAnyDirection(const std::string& word);
    int GetPlaceableRandomIndex(DIRECTION direction, const std::string& letters) const;
    int GetPlaceableRandomIndexForHolidayMission(DIRECTION direction, const std::string& letters,
                                                 const std::vector<int>& rows) const;
    std::vector<int> PlaceableStarts(DIRECTION direction, const std::string& letters) const;
    Point GetBoardPos(int index, Point step, int span) const;
    bool IsPlaceable(int start, int stride, const std::string& letters) const;
    bool IsCrossing(int start, int stride, const std::string& letters) const;
    void SetKeywordToBoard(int start, DIRECTION direction, const std::string& word);
    bool StopAt(std::span<const std::string> rest, std::string_view reason);

    int IndexOf(Point cell) const { return cell.x + cell.y * width; }
    void Trace(const std::string& text) const;
    void Complain(std::string_view text) const;

    Manner manner;
    int width = 0;
    int height = 0;
    std::string letterBoard;
    std::vector<Data::Keyword> placed;
    std::vector<std::string> unplaced;
};
