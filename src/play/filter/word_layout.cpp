/*
 * Lays words on a letter grid and fills the gaps with random letters. Call InitLetterBoard first,
 * then PlaceAnywhere or PlaceInRows, and Fill last, because filler letters would block later
 * words. Both ways of placing go through the words from the longest down, ask DirectionPicker for
 * a direction, list the starts that fit and draw one. When a word can't be placed they stop, keep
 * what is already on the board and leave the rest in unplaced. Cells are numbered row by row, so a
 * start gives its column by remainder and its row by division with the width.
 */
#include "play/filter/word_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/base/console.h"
#include "engine/base/random.h"
#include "play/filter/direction_picker.h"

namespace {

constexpr std::string_view kNoDirectionLeft = "------ Keyword 배치할 곳을 찾지 못함";
constexpr std::string_view kWrongDirection = "--- Wrong Direction";

std::string LettersOf(const std::string& word) { return Data::Keyword{word}.Letters(); }

// FAIL means that no start fits.
int DrawStart(const std::vector<int>& starts) {
    return starts.empty() ? WordLayout::FAIL : starts[Random::Range(0, static_cast<int>(starts.size()))];
}

}  // namespace

void WordLayout::InitLetterBoard(int newWidth, int newHeight) {
    // Negative sizes become an empty board.
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    letterBoard.assign(size_t(width) * height, EMPTY);
    placed.clear();
    unplaced.clear();
}

bool WordLayout::PlaceAnywhere(std::vector<std::string> words, std::span<const int> difficultyCount) {
    // The default mode matters here, since PlaceInAnyDirection depends on the black list being
    // respected.
    DirectionPicker::Init(difficultyCount, GameUtility::MODE::DEFAULT);
    const std::vector<std::string> leftKeywords = SortKeywordsByLength(std::move(words));
    // Stops at the first word without room, and that word heads the unplaced ones.
    for (size_t i = 0; i < leftKeywords.size(); ++i)
        if (!PlaceInAnyDirection(leftKeywords[i])) return StopAt(std::span(leftKeywords).subspan(i), kNoDirectionLeft);
    return true;
}

// Tries directions until one has room. Each failure bans one more of the eight directions, so the
// loop ends. The failed ones cost nothing, because a difficulty is used up only when the word is
// set down.
bool WordLayout::PlaceInAnyDirection(const std::string& word) {
    const std::string letters = LettersOf(word);
    std::vector<DIRECTION> blackList;
    for (DIRECTION direction; (direction = DirectionPicker::Pick(blackList)) != DIRECTION::NONE;) {
        if (const int start = GetPlaceableRandomIndex(direction, letters); start != FAIL) {
            SetKeywordToBoard(start, direction, word);
            return true;
        }
        blackList.push_back(direction);
    }
    return false;
}

// Gives each word a row of its own, running east or west, so words never cross here. It fails when
// the rows or the difficulty counts run out before the words do.
bool WordLayout::PlaceInRows(std::vector<std::string> words, std::span<const int> difficultyCount) {
    DirectionPicker::Init(difficultyCount, GameUtility::MODE::HOLIDAY_MISSION);
    std::vector<int> freeRows(height);
    std::iota(freeRows.begin(), freeRows.end(), 0);
    const std::vector<std::string> leftKeywords = SortKeywordsByLength(std::move(words));
    for (size_t i = 0; i < leftKeywords.size(); ++i) {
        const DIRECTION direction = DirectionPicker::Pick();
        if (direction == DIRECTION::NONE) return StopAt(std::span(leftKeywords).subspan(i), kNoDirectionLeft);
        const int start = GetPlaceableRandomIndexForHolidayMission(direction, LettersOf(leftKeywords[i]), freeRows);
        if (start == FAIL) return StopAt(std::span(leftKeywords).subspan(i), "--------- Generate Fail !!");
        SetKeywordToBoard(start, direction, leftKeywords[i]);
        // With a width of 8, start 19 lies in row 2, which is now taken.
        std::erase(freeRows, start / width);
    }
    return true;
}

bool WordLayout::StopAt(std::span<const std::string> rest, std::string_view reason) {
    Complain(reason);
    // The span begins at the word that failed, so it is included.
    unplaced.assign(rest.begin(), rest.end());
    return false;
}

void WordLayout::Fill() {
    // Cells that belong to words are no longer EMPTY and keep their letters.
    for (char& letter : letterBoard)
        if (letter == EMPTY) letter = RandomLetter();
}

// The upper bound is exclusive, hence the one added to let Z be drawn.
char WordLayout::RandomLetter() { return static_cast<char>(Random::Range(int{'A'}, 'Z' + 1)); }

// A cell where two words cross is listed once for each of them.
std::vector<int> WordLayout::WordCells() const {
    std::vector<int> cells;
    for (const Data::Keyword& keyword : placed)
        for (const Point cell : keyword.Cells()) cells.push_back(IndexOf(cell));
    return cells;
}

std::vector<std::string> WordLayout::SortKeywordsByLength(std::vector<std::string> words) const {
    // A word of nothing but spaces would have no letters to place, so it is dropped before the
    // sort.
    if (std::erase_if(words, [](const std::string& word) { return word.find_first_not_of(' ') == word.npos; }))
        Complain("Skipped an empty word");
    // Stable, so that one seed gives one board with every standard library.
    std::ranges::stable_sort(words, std::greater(), &std::string::size);
    return words;
}

int WordLayout::GetPlaceableRandomIndex(DIRECTION direction, const std::string& letters) const {
    const std::vector<int> starts = PlaceableStarts(direction, letters);
    // Range gives 0 to 99, so 30 means a crossing is sought in 30 of 100 draws. At 0 the test ends
    // early and no random number is used.
    if (manner.crossingPercent > 0 && Random::Range(0, 100) < manner.crossingPercent) {
        // The step between letters as a distance in the flat array: at width 8, one right and one
        // down is 9, and one left is -1.
        const int stride = IndexOf(GameUtility::ConvertDirectionToIndexVector(direction));
        std::vector<int> crossing = starts;
        std::erase_if(crossing, [&](int start) { return !IsCrossing(start, stride, letters); });
        // If no start crosses a word, the draw falls back to all of them.
        if (!crossing.empty()) return DrawStart(crossing);
    }
    return DrawStart(starts);
}

int WordLayout::GetPlaceableRandomIndexForHolidayMission(DIRECTION direction, const std::string& letters,
                                                         const std::vector<int>& rows) const {
    Trace("height : " + std::to_string(height));
    std::vector<int> starts = PlaceableStarts(direction, letters);
    // Keeps the starts whose row is still free. Mission directions are horizontal, so the start's
    // row is the whole word's row.
    std::erase_if(starts, [&](int start) { return std::ranges::count(rows, start / width) == 0; });
    return DrawStart(starts);
}

// Lists the starts from which the word stays on the grid and meets only empty cells or its own
// letters.
std::vector<int> WordLayout::PlaceableStarts(DIRECTION direction, const std::string& letters) const {
    const Point step = GameUtility::ConvertDirectionToIndexVector(direction);
    if (step.x == 0 && step.y == 0) {
        Complain(kWrongDirection);
        return {};
    }
    // The starts from which the whole word stays on the grid form a block in one corner.
    const int reach = static_cast<int>(letters.size()) - 1;
    // Five letters reach four cells further, so a diagonal on an 8 by 8 board leaves 4 columns and
    // 4 rows of starts. A word longer than the board leaves none.
    const int columns = width - std::abs(step.x) * reach;
    const int rows = height - std::abs(step.y) * reach;
    if (columns <= 0 || rows <= 0) return {};

    std::vector<int> starts;
    starts.reserve(columns * rows);
    for (int index = 0; index < columns * rows; ++index)
        if (const int start = IndexOf(GetBoardPos(index, step, columns)); IsPlaceable(start, IndexOf(step), letters))
            starts.push_back(start);
    return starts;
}

// Turns a number within the block into a cell. When the step runs towards lower coordinates, it
// counts from the far edge: at width 8 and step -1, x 0 becomes column 7.
Point WordLayout::GetBoardPos(int index, Point step, int span) const {
    const int x = index % span, y = index / span;
    return {step.x < 0 ? width - 1 - x : x, step.y < 0 ? height - 1 - y : y};
}

// Doesn't check the edges, so the start must come from PlaceableStarts' block.
bool WordLayout::IsPlaceable(int start, int stride, const std::string& letters) const {
    for (int i = 0; i < std::ssize(letters); ++i)
        if (const char held = letterBoard[start + i * stride]; held != EMPTY && held != letters[i]) return false;
    return true;
}

// Asked only about placeable starts, where an occupied cell already holds the right letter, so one
// such cell means a shared letter.
bool WordLayout::IsCrossing(int start, int stride, const std::string& letters) const {
    for (int i = 0; i < std::ssize(letters); ++i)
        if (letterBoard[start + i * stride] != EMPTY) return true;
    return false;
}

// Writes without checking, so the start must have been found placeable for this direction and
// word.
void WordLayout::SetKeywordToBoard(int start, DIRECTION direction, const std::string& word) {
    const std::string letters = LettersOf(word);
    Trace("--- keyword : " + letters);
    const int stride = IndexOf(GameUtility::ConvertDirectionToIndexVector(direction));
    for (int i = 0; i < std::ssize(letters); ++i) letterBoard[start + i * stride] = letters[i];
    // Keeps the original word, while the board gets its letters.
    placed.push_back({word, {start % width, start / width, direction}});
    // Uses up the difficulty now that the word is placed, so the next Pick sees the smaller pool.
    DirectionPicker::PickComplete(direction);
}

void WordLayout::Trace(const std::string& text) const {
    if (!manner.isQuiet) Console::Info(text);
}

void WordLayout::Complain(std::string_view text) const {
    if (!manner.isQuiet) Console::Error(text);
}
