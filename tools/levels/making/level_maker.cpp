/*
 * Makes the board of a level, drawing again until everything fits. Each draw chooses words, lays
 * them out, adds turning areas and clues, and fills in the letters; a stage that fails gives up
 * the whole draw. A solution lists the tile for each cell once the areas are turned, while the
 * board's letters, clues and word counts go by tile. The random numbers here come from one shared
 * generator seeded by the level's key, so adding, dropping or reordering a random call changes the
 * boards of existing levels.
 */
#include "levels/making/level_maker.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "levels/reading/sheet.h"
#include "levels/rules/board.h"
#include "play/filter/word_layout.h"

namespace levels {
namespace {

constexpr int kMaxDraws = 5000;
constexpr int kLayoutsPerDraw = 12;
constexpr int kCrossingPercent = 70;
constexpr int kMaxRefills = 50;

// Letters in a thousand of English text, A to Z.
constexpr int kFrequencies[] = {82, 15, 28, 43, 125, 22, 20, 61, 70, 2,  8, 40, 24,
                                67, 75, 19, 1,  60,  63, 90, 28, 10, 24, 2, 20, 1};
// FillerLetter relies on this sum: a lot below 1000 always runs out before the table does.
static_assert(std::accumulate(std::begin(kFrequencies), std::end(kFrequencies), 0) == 1000);

char FillerLetter() {
    int index = 0;
    // Walks through the table until the lot falls within a letter's share. A lot of 100 loses 82
    // for A and 15 for B, and the 3 left over fall to C.
    for (int lot = Random::Range(0, 1000); lot >= kFrequencies[index]; ++index) lot -= kFrequencies[index];
    return static_cast<char>('A' + index);
}

// Deals one direction to each word. Whole shares are certain and what is left of them is a chance.
std::array<int, 4> DealDirections(const std::array<int, 4>& shares, int words) {
    const int total = std::accumulate(shares.begin(), shares.end(), 0);
    std::array<int, 4> counts{};
    // The carry starts at random and takes each remainder on to the next kind, so the counts
    // always add up to `words`. With shares 2, 1, 1, 0, six words and a starting carry of 1, they
    // are 3, 1, 2, 0. The shares must not all be zero, since their total is the divisor.
    for (int kind = 0, carry = Random::Range(0, total); kind < std::ssize(shares); ++kind) {
        carry += shares[kind] * words;
        counts[kind] = carry / total;
        carry %= total;
    }
    return counts;
}

// Counts each place where a blank square of 3 by 3 fits, overlapping ones included: a blank square
// of 4 by 4 counts as 4.
int CountBarePatches(const std::string& board, int size) {
    const auto isBare = [&](int cell) { return board.compare(cell, 3, "   ") == 0; };
    int patches = 0;
    for (int y = 0; y + 3 <= size; ++y)
        for (int cell = y * size; cell + 3 <= (y + 1) * size; ++cell)
            patches += isBare(cell) && isBare(cell + size) && isBare(cell + 2 * size);
    return patches;
}

// Words that run on in one line read as one, and their marks would merge.
bool HasWordsEndToEnd(const std::vector<Data::Keyword>& words, const Data::Level& level) {
    const Tiles cells = Arrange(level, {});
    std::vector<int> axesTaken(cells.size());
    for (const Data::Keyword& word : words) {
        // Directions four apart share a bit, so two words clash when they share a cell along the
        // same axis. Words that cross at an angle set different bits and pass.
        const int axis = 1 << static_cast<int>(word.location.direction) % 4;
        for (const int cell : TilesOf(word, level, cells)) {
            if (axesTaken[cell] & axis) return true;
            axesTaken[cell] |= axis;
        }
    }
    return false;
}

// Tries several layouts and keeps the one whose words cross most and spread best.
std::optional<WordLayout> FindLayout(const Data::Level& level, const Step& step) {
    std::vector<std::string> words;
    int letters = 0;
    for (const Data::Keyword& word : AllWords(level)) {
        words.push_back(word.text);
        letters += word.Letters().size();
    }
    const auto directions = DealDirections(step.directions, words.size());

    std::optional<WordLayout> best;
    int bestScore = 0;
    WordLayout layout({.crossingPercent = kCrossingPercent, .isQuiet = true});
    for (int attempt = 0; attempt < kLayoutsPerDraw; ++attempt) {
        layout.InitLetterBoard(level.size, level.size);
        if (!layout.PlaceAnywhere(words, directions) || HasWordsEndToEnd(layout.Placed(), level)) continue;
        const std::string& board = layout.LetterBoard();
        // Letters minus filled cells: words of 5 and 4 letters that share one cell fill 8, which
        // makes one crossing.
        const int crossings = letters - (board.size() - std::ranges::count(board, WordLayout::EMPTY));
        const int score = 2 * crossings - CountBarePatches(board, level.size);
        // Scores can be negative, so the first usable layout is taken whatever its score. Later
        // ones must beat it; a tie keeps the earlier.
        if (crossings == 0 || (best && score <= bestScore)) continue;
        best = layout;
        bestScore = score;
    }
    return best;
}

void TakeLocations(Data::Level& level, const WordLayout& layout) {
    // Replaces the whole keyword by the placed one with the same text, so texts must be unique in
    // the level. The search always finds one, because FindLayout keeps only layouts in which all
    // words were placed.
    for (auto* list : {&level.keywords, &level.hiddenWords})
        for (Data::Keyword& word : *list) word = *std::ranges::find(layout.Placed(), word.text, &Data::Keyword::text);
}

// Adds the areas, each where at least half its tiles belong to words, and says how often each has to turn.
std::optional<std::vector<int>> AddAreas(Data::Level& level, int count) {
    const std::vector<int> wordsByCell = CountWordsByTile(level, Arrange(level, {}));
    std::vector<int> turns;
    for (int attempt = 0; std::ssize(turns) < count; ++attempt) {
        // The hundred tries are for all the areas together, not for each.
        if (attempt == 100) return std::nullopt;
        // The first area is 4 by 4 on boards larger than 6; the others are 2 by 2.
        const int side = turns.empty() && level.size > 6 ? 4 : 2;
        const int x = Random::Range(0, level.size - side + 1);
        const int y = Random::Range(0, level.size - side + 1);
        const Data::AreaInfo area{GameUtility::LETTER_AREA::ROLLING, x, y, x + side - 1, y + side - 1};
        int inWords = 0;
        // Counts the area's cells that belong to words, row by row: with side 4, i = 6 is column 2
        // of row 1. A 4 by 4 area needs 8 such cells.
        for (int i = 0; i < side * side; ++i) inWords += wordsByCell[x + i % side + (y + i / side) * level.size] > 0;
        if (2 * inWords < side * side) continue;
        if (std::ranges::any_of(level.areaInfos, [&](const auto& other) { return ShareCells(area, other); })) continue;
        level.areaInfos.push_back(area);
        // One to three turns, never none, so the area always starts out of place.
        turns.push_back(Random::Range(1, 4));
    }
    return turns;
}

// Where words cross first: a clue says most there.
void AddClues(Data::Level& level, const Tiles& solution, int count) {
    const std::vector<int> wordsByTile = CountWordsByTile(level, solution);
    Tiles tiles = solution;
    Random::Source().Shuffle(tiles);
    // The sort is stable, so tiles with equally many words keep their shuffled order and chance
    // decides between them.
    std::ranges::stable_sort(tiles, std::greater(), [&](int tile) { return wordsByTile[tile]; });
    for (const int tile : std::span(tiles).first(count))
        level.objectInfos[std::to_string(tile)] = {GameUtility::LETTER_OBJECT::CLUE, wordsByTile[tile]};
}

// Writes the words so that the solution shows them, and filler around them that spells nothing it should not.
// False when the words themselves do.
bool WriteBoard(Data::Level& level, const Tiles& solution, const Lexicon& lexicon) {
    level.board.resize(solution.size());
    std::ranges::generate(level.board, FillerLetter);
    // Written over the filler, through the solution, so that each letter lies on the tile that the
    // turns bring to its place.
    for (const Data::Keyword& word : AllWords(level)) {
        const std::string letters = word.Letters();
        for (int i = 0; const int tile : TilesOf(word, level, solution)) level.board[tile] = letters[i++];
    }
    const std::vector<int> wordsByTile = CountWordsByTile(level, solution);
    // New filler may spell something new, so the board is checked again after each refill.
    for (int refill = 0; refill < kMaxRefills; ++refill) {
        std::vector<Run> strays = FindForbidden(level, solution, lexicon);
        std::ranges::move(FindDoubles(level, solution), std::back_inserter(strays));
        if (strays.empty()) return true;
        for (Run& stray : strays) {
            // Only filler may change. A stray run of five tiles with three in words gets two new
            // letters; one wholly inside words cannot be mended, and the draw fails.
            std::erase_if(stray.tiles, [&](int tile) { return wordsByTile[tile] > 0; });
            if (stray.tiles.empty()) return false;
            for (const int tile : stray.tiles) level.board[tile] = FillerLetter();
        }
    }
    return false;
}

// The order matters: areas are judged by where the words lie, and the solution needs the turns of
// the areas. The level is changed in place, so after a failure it is only fit to be dropped.
bool BuildBoard(Data::Level& level, const Step& step, const Lexicon& lexicon) {
    const auto layout = FindLayout(level, step);
    if (!layout) return false;
    TakeLocations(level, *layout);
    const auto turns = AddAreas(level, step.areas);
    if (!turns) return false;
    const Tiles solution = Arrange(level, *turns);
    if (step.clues > 0) AddClues(level, solution, step.clues);
    // Accepts the board only if the solver arrives at the very arrangement it was built from.
    return WriteBoard(level, solution, lexicon) && Solve(level) == solution;
}

}  // namespace

Data::Level MakeLevel(const Recipe& recipe, const Lexicon& lexicon) {
    Random::Seed(SeedOf(recipe.key));
    // The number of the draw varies the choice of words. The generator is not seeded again in
    // between, so each draw goes on with fresh numbers.
    for (int draw = 0; draw < kMaxDraws; ++draw)
        if (auto level = ChooseWords(recipe, draw); level && BuildBoard(*level, recipe.step, lexicon)) return *level;
    throw ContentError(recipe.key + ": \"" + recipe.theme.title + "\" has too few words that fit this level");
}

// Works on a copy, with no areas turned. The words are fixed, so there is a single try and only
// the filler can vary.
Data::Level FinishLayout(Data::Level level, const std::string& key, const Lexicon& lexicon) {
    Random::Seed(SeedOf(key));
    level.key = key;
    if (!WriteBoard(level, Arrange(level, {}), lexicon))
        throw ContentError(key + ": the layout spells a word twice, or a forbidden one");
    return level;
}

}  // namespace levels
