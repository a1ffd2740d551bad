/*
 * Checks one level and returns what is wrong with it as sentences that start with the level's key.
 * CheckWords judges the words; CheckBoard then goes in stages, from the shape to a set of turns
 * that shows the words, and on to the board which those turns give. A failed shape or a missing
 * solution ends the board checks, because what follows relies on it, but the word problems are
 * still reported.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "levels/rules/board.h"
#include "levels/rules/validator.h"

namespace levels {
namespace {

using GameUtility::MODE;

bool IsOnBoard(Point cell, int size) { return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < size; }

void CheckAreas(const Data::Level& level, Problems& problems) {
    for (auto area = level.areaInfos.begin(); area != level.areaInfos.end(); ++area) {
        const std::string name = fmt::format("the area at {},{} ", area->v1, area->v2);
        // Both corners belong to the area, hence the 1: from 2 to 5 is a side of 4, which is even
        // and passes.
        const int side = area->v3 - area->v1 + 1;
        problems.Require(area->type == GameUtility::LETTER_AREA::ROLLING, name + "is of no known type");
        problems.Require(side > 0 && side % 2 == 0 && side == area->v4 - area->v2 + 1,
                         name + "is not a square with an even side");
        problems.Require(IsOnBoard({area->v1, area->v2}, level.size) && IsOnBoard({area->v3, area->v4}, level.size),
                         name + "leaves the board");
        // Only the areas before this one are compared, so it is not held against itself and a pair
        // is reported once.
        problems.Require(
            std::none_of(level.areaInfos.begin(), area, [&](const auto& other) { return ShareCells(*area, other); }),
            name + "overlaps another");
    }
}

// What must hold before the board can be read at all.
Problems CheckShape(const Data::Level& level) {
    Problems problems;
    problems.Require(level.size >= 6 && level.size <= 14, "the size is not 6 to 14");
    // An unfit size does not stop the checks, so it is squared in 64 bits: 70000 squared is 4.9
    // billion, more than 32 bits hold.
    problems.Require(std::ssize(level.board) == int64_t{level.size} * level.size, "the board is not square");
    problems.Require(IsCapitals(level.board), "the board is not all A to Z");
    for (const Data::Keyword& word : AllWords(level))
        problems.Require(std::ranges::all_of(word.Cells(), [&](Point cell) { return IsOnBoard(cell, level.size); }),
                         word.text + " leaves the board");
    CheckAreas(level, problems);
    return problems;
}

void ExplainUnsolvable(const Data::Level& level, Problems& problems) {
    // With areas, a word may fail under one set of turns and not under another, so no single word
    // is named. Without them the board has one reading, and the words that fail in it can be
    // listed.
    if (!level.areaInfos.empty()) return problems.push_back("no set of turns shows every word");
    for (const Data::Keyword& word : AllWords(level))
        problems.Require(IsSpelt(word, level, Arrange(level, {})), word.text + " is not spelt at its location");
}

void CheckClues(const Data::Level& level, const std::vector<int>& wordsByTile, Problems& problems) {
    for (const auto& [key, clue] : level.objectInfos) {
        const int tile = Strings::ToInt(key).value_or(-1);
        // The range is tested before the index is used; a key that is no number has become -1 and
        // fails here. A clue of 0 is refused even where no word crosses.
        const bool isRight = tile >= 0 && tile < std::ssize(wordsByTile) && clue.v1 > 0 &&
                             clue.type == GameUtility::LETTER_OBJECT::CLUE && clue.v1 == wordsByTile[tile];
        problems.Require(isRight, "clue " + key + " does not count the words that cross it");
    }
}

Problems CheckBoard(const Data::Level& level, MODE mode, const Lexicon& lexicon) {
    Problems problems = CheckShape(level);
    if (!problems.empty()) return problems;
    const auto solution = Solve(level);
    if (!solution) {
        ExplainUnsolvable(level, problems);
        return problems;
    }
    problems.Require(level.areaInfos.empty() || *solution != Arrange(level, {}), "no area needs turning");
    for (const Run& run : FindDoubles(level, *solution)) problems.push_back(run.text + " is spelt elsewhere too");
    for (const Run& run : FindForbidden(level, *solution, lexicon))
        problems.push_back(fmt::format("the forbidden word {} starts at tile {}", run.text, run.tiles.front()));

    // A count of 0 marks a free tile: a board of size 6 needs 6 of them, so its words may cover at
    // most 30 of the 36.
    const std::vector<int> wordsByTile = CountWordsByTile(level, *solution);
    // The pinwheel blows away that many at a time.
    problems.Require(std::ranges::count(wordsByTile, 0) >= level.size, "too few tiles are in no word");
    problems.Require(AllWords(level).size() < 6 || std::ranges::max(wordsByTile) > 1, "no words cross");
    CheckClues(level, wordsByTile, problems);
    if (mode == MODE::PRO_MODE)
        problems.Require(level.vocaKeys == VocaKeysOf(level, lexicon), "vocaKeys do not match the extra words");
    return problems;
}

}  // namespace

Problems CheckLevel(const Data::Level& level, MODE mode, const Lexicon& lexicon) {
    Problems own = CheckWords(level, mode);
    own.Require(!level.description.empty(), "no description");
    own.Require(level.category >= 0 && level.category < GameUtility::kCategoryCount, "no such category");

    Problems problems;
    problems.Add(level.key, own);
    problems.Add(level.key, CheckBoard(level, mode, lexicon));
    return problems;
}

}  // namespace levels
