/*
 * Searches a board for words in each position its turning areas can take. An arrangement maps a
 * cell to the tile lying there, and the letter is then level.board[tile], so a tile keeps its
 * identity when it moves. Solve finds the arrangement that shows the level's words; the callers
 * pass it on as the solution, from which TilesOf tells which tiles belong to a word. FindRuns
 * collects what a trie recognises, and the Find functions and VocaKeysOf strike out what is
 * allowed.
 */
#include "levels/rules/board.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

namespace levels {
namespace {

// Cell (x, y) of the area moves to (side - 1 - y, x): with a side of 3, the top left (0, 0) goes
// to the top right (2, 0). The side comes from the width alone, so the area must be square.
void TurnClockwise(Tiles& arrangement, const Data::AreaInfo& area, int boardSize) {
    const int side = area.v3 - area.v1 + 1;
    const auto cellAt = [&](int x, int y) { return area.v1 + x + (area.v2 + y) * boardSize; };
    // Reading from a copy is needed, since the loop overwrites cells whose tiles it has yet to
    // move.
    const Tiles before = arrangement;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) arrangement[cellAt(side - 1 - y, x)] = before[cellAt(x, y)];
}

// Each area multiplies the count by four: 1, 4, 16 for two areas. Areas turn in their listed
// order, as in Arrange, which would matter if they shared cells.
std::vector<Tiles> AllArrangements(const Data::Level& level) {
    std::vector<Tiles> all = {Arrange(level, {})};
    for (const Data::AreaInfo& area : level.areaInfos) {
        const size_t turnedSoFar = all.size();
        // The loop also reads what it has just appended. With one arrangement so far, i = 0, 1, 2
        // adds one, two and three quarter turns.
        for (size_t i = 0; i < 3 * turnedSoFar; ++i) {
            all.push_back(all[i]);
            TurnClockwise(all.back(), area, level.size);
        }
    }
    return all;
}

// Walks the board and the trie together from each cell, and stops at the edge or where no word
// goes on. A run is stored at each word end on the way, so CAT and CATS from one start are both
// found.
void FindRunsAlong(Point step, const Data::Level& level, const Tiles& arrangement, const WWTrie& words,
                   std::vector<Run>& found) {
    const int size = level.size;
    Run run;
    for (int start = 0; start < size * size; ++start) {
        run.text.clear();
        run.tiles.clear();
        const WWTrie* node = &words;
        for (int x = start % size, y = start / size; std::min(x, y) >= 0 && std::max(x, y) < size;
             x += step.x, y += step.y) {
            const int tile = arrangement[x + y * size];
            if (!(node = node->Find(level.board[tile]))) break;
            run.text += level.board[tile];
            run.tiles.push_back(tile);
            if (node->IsEnd()) found.push_back(run);
        }
    }
}

// The same run comes back once for each arrangement that shows it, so the result may hold repeats.
std::vector<Run> FindRuns(const Data::Level& level, const WWTrie& words) {
    std::vector<Run> found;
    for (const Tiles& arrangement : AllArrangements(level))
        for (int direction = 0; direction < GameUtility::kDirectionCount; ++direction)
            FindRunsAlong(GameUtility::ConvertDirectionToIndexVector(GameUtility::DIRECTION(direction)), level,
                          arrangement, words, found);
    return found;
}

// Read from either end. The iterator form, since clang cannot search through a reversed view of libstdc++ 12.
bool IsInside(const Tiles& part, const Tiles& whole) {
    // std::search finds an empty part at the start of whatever it searches, so it must be ruled
    // out first.
    if (part.empty()) return false;
    return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end() ||
           std::search(whole.begin(), whole.end(), part.rbegin(), part.rend()) != whole.end();
}

}  // namespace

std::vector<Data::Keyword> AllWords(const Data::Level& level) {
    std::vector<Data::Keyword> words = level.keywords;
    words.insert(words.end(), level.hiddenWords.begin(), level.hiddenWords.end());
    return words;
}

// The corners are inclusive: columns 0 to 2 and 2 to 4 share column 2. Both columns and rows must
// meet.
bool ShareCells(const Data::AreaInfo& a, const Data::AreaInfo& b) {
    return a.v1 <= b.v3 && b.v1 <= a.v3 && a.v2 <= b.v4 && b.v2 <= a.v4;
}

// Starts with each tile in its own cell. Areas beyond the end of `turns` stay unturned, but there
// must not be more turns than areas.
Tiles Arrange(const Data::Level& level, std::span<const int> turns) {
    Tiles arrangement(level.size * level.size);
    std::iota(arrangement.begin(), arrangement.end(), 0);
    for (size_t area = 0; area < turns.size(); ++area)
        for (int turn = 0; turn < turns[area]; ++turn) TurnClockwise(arrangement, level.areaInfos[area], level.size);
    return arrangement;
}

std::optional<Tiles> Solve(const Data::Level& level) {
    const auto words = AllWords(level);
    for (const Tiles& arrangement : AllArrangements(level))
        if (std::ranges::all_of(words, [&](const auto& word) { return IsSpelt(word, level, arrangement); }))
            return arrangement;
    return std::nullopt;
}

// Blanks take no cell, so "ICE CREAM" covers eight. The cell is a flat index: on a board of size
// 6, a step of (1, 1) adds 7.
Tiles TilesOf(const Data::Keyword& word, const Data::Level& level, const Tiles& arrangement) {
    const Point step = GameUtility::ConvertDirectionToIndexVector(word.location.direction);
    Tiles tiles;
    int cell = word.location.posX + word.location.posY * level.size;
    for (const char letter : word.text) {
        if (letter == ' ') continue;
        tiles.push_back(arrangement[cell]);
        cell += step.x + step.y * level.size;
    }
    return tiles;
}

bool IsSpelt(const Data::Keyword& word, const Data::Level& level, const Tiles& arrangement) {
    return std::ranges::equal(word.Letters(), TilesOf(word, level, arrangement),
                              [&](char letter, int tile) { return level.board[tile] == letter; });
}

// A tile where two words cross counts 2, and one that no word uses stays 0.
std::vector<int> CountWordsByTile(const Data::Level& level, const Tiles& solution) {
    std::vector<int> counts(solution.size());
    for (const Data::Keyword& word : AllWords(level))
        for (const int tile : TilesOf(word, level, solution)) ++counts[tile];
    return counts;
}

std::vector<Run> FindForbidden(const Data::Level& level, const Tiles& solution, const Lexicon& lexicon) {
    std::vector<Run> runs = FindRuns(level, lexicon.forbidden);
    // With CAT forbidden, a run within the tiles of the level's own CATTLE is dropped, while one
    // that borrows a single tile from elsewhere stays.
    for (const Data::Keyword& word : AllWords(level))
        std::erase_if(runs, [&](const Run& run) { return IsInside(run.tiles, TilesOf(word, level, solution)); });
    return runs;
}

std::vector<Run> FindDoubles(const Data::Level& level, const Tiles& solution) {
    WWTrie words;
    std::map<std::string, Tiles> ownTiles;
    for (const Data::Keyword& word : AllWords(level)) {
        const std::string letters = word.Letters();
        WWTrie::Add(words, letters);
        ownTiles[letters] = TilesOf(word, level, solution);
    }
    std::vector<Run> runs = FindRuns(level, words);
    // The trie holds only the level's words, so ownTiles has an entry for each run's text. As
    // IsInside reads both ways, LEVEL read backwards on its own tiles is no double.
    std::erase_if(runs, [&](const Run& run) { return IsInside(run.tiles, ownTiles[run.text]); });
    return runs;
}

std::vector<std::string> VocaKeysOf(const Data::Level& level, const Lexicon& lexicon) {
    std::vector<Run> runs = FindRuns(level, lexicon.extraWords);
    // The level's own words are no extra words, whichever tiles spell them.
    for (const Data::Keyword& word : AllWords(level))
        std::erase_if(runs, [&](const Run& run) { return run.text == word.text; });
    std::set<std::string> keys;
    for (const Run& run : runs) keys.insert(WordList::PrefixOf(run.text));
    return {keys.begin(), keys.end()};
}

}  // namespace levels
