#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "play/filter/ww_trie.h"

// A cell of the board being filtered.
struct WordPosition {
    // No listed word was found.
    static const WordPosition EndCard;

    bool operator==(const WordPosition&) const = default;
    WordPosition operator+(WordPosition other) const { return {X + other.X, Y + other.Y}; }

    int X = 0;
    int Y = 0;
};

inline constexpr WordPosition WordPosition::EndCard = {-100, -100};

// Keeps the filler letters of a board generated on the device from spelling a forbidden word. It looks forward only:
// north-east, east, south and south-east. The game's own is Singleton<WWConverter>::Instance().
class WWConverter {
public:
    // Loads the resource, a JSON array of words, unless a list is loaded and is not to be reset. True when it loaded.
    bool Init(std::string_view path, bool reset);

    // Filters the board until it no longer changes, five times at most. The cells of ignorePos keep their letters.
    std::string Confirmation(std::string board, int w, int h, std::span<const int> ignorePos);
    // One pass: every listed word on the board gets new letters.
    std::string Execute(const std::string& board, int w, int h, std::span<const int> ignorePos);

    // How many cells the searches have visited so far.
    int CallCheck() const { return callCheck; }

private:
    void Protect(std::span<const int> ignorePos);
    bool IsInBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    char GetLetter(int x, int y) const { return IsInBoard(x, y) ? originBoard[x + y * width] : ' '; }
    std::vector<int> FindAbleDir(int x, int y) const;
    // Where the shortest listed word ends that goes on from this node and cell.
    WordPosition CheckRecursive(const WWTrie& node, WordPosition pos, int dir);
    void ChangeWrongWord(WordPosition start, WordPosition end, std::string& result) const;
    static char GetRandomLetterWithoutParam(char ex);

    WWTrie rootTrie;
    // The pass in progress.
    std::string originBoard;
    int width = 0;
    int height = 0;
    std::vector<bool> ignorePosition;
    int callCheck = 0;
};
