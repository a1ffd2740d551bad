/*
 * Checks a level's data: whether its size, letters and words fit a board, and whether an unwanted
 * word can be read on it. For the second, the board is cut into lines in four directions, and each
 * line is searched for the word and its reverse, which covers all eight. A hit wholly within one
 * of the level's own words is passed over. FindNegativeWord makes no layout check itself.
 */
#include "devtools/editor/board_rules.h"

#include "devtools/editor/editor_files.h"
#include "devtools/generator/board_letters.h"
#include "engine/base/strings.h"
#include "modules/json/json_resource.h"
#include "play/words/word_rules.h"

using GameUtility::DIRECTION;

namespace LevelEditor {
namespace {

constexpr int kSmallestSize = 2;
// Beyond these the letters cannot be read.
constexpr int kLargestSize = 20, kMostRows = 100;

bool IsOnBoard(const Data::Level& level, Point cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < level.size && cell.y < level.Rows();
}

std::vector<Data::Keyword> AllWords(const Data::Level& level) {
    std::vector<Data::Keyword> words = level.keywords;
    words.insert(words.end(), level.hiddenWords.begin(), level.hiddenWords.end());
    return words;
}

// The direction and the letters are tested before Cells(), which derives the cells from them.
bool LiesOnBoard(const Data::Level& level, const Data::Keyword& word) {
    const int direction = static_cast<int>(word.location.direction);
    return direction >= 0 && direction < GameUtility::kDirectionCount && !word.Letters().empty() &&
           IsOnBoard(level, word.location.Start()) &&
           std::ranges::all_of(word.Cells(), [&](Point cell) { return IsOnBoard(level, cell); });
}

// With a size of 5, the line from (3, 0) to SE takes board[3] and board[9], then ends because x =
// 5 is off the board. Text and cells grow together, so an offset in the text is also an index into
// the cells.
LineInfo LineFrom(const Data::Level& level, Point start, DIRECTION direction) {
    LineInfo line{.direction = direction};
    const Point step = GameUtility::ConvertDirectionToIndexVector(direction);
    for (Point cell = start; IsOnBoard(level, cell); cell = cell + step) {
        line.text += level.board[cell.x + cell.y * level.size];
        line.cells.push_back(cell);
    }
    return line;
}

// Whether the line spells the text anywhere but wholly within one word.
bool SpellsOutsideWords(const LineInfo& line, const std::string& text, const std::vector<Data::Keyword>& words) {
    // The search resumes one letter on, not after the hit, so that overlapping hits count: "ANA"
    // is in "ANANA" at 0 and at 2.
    for (size_t at = line.text.find(text); at != std::string::npos; at = line.text.find(text, at + 1)) {
        // Words are straight, so one that has both ends has all between.
        const auto covers = [&](const Data::Keyword& word) {
            const auto cells = word.Cells();
            return std::ranges::count(cells, line.cells[at]) &&
                   std::ranges::count(cells, line.cells[at + text.size() - 1]);
        };
        if (std::ranges::none_of(words, covers)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> FindLayoutFault(const Data::Level& level, bool mustBeSquare) {
    if (level.size < kSmallestSize || level.size > kLargestSize)
        return "The size must be from " + std::to_string(kSmallestSize) + " to " + std::to_string(kLargestSize);
    const std::vector<Data::Keyword> words = AllWords(level);
    for (const Data::Keyword& word : words)
        if (auto fault = FindLetterFault(word.text)) return fault;
    if (const auto unfit = FindUnfitLetter(level.board)) return "The board holds \"" + *unfit + "\", which no cell can";
    // Clamping makes a row count out of range fail the next test: at size 10, 120 rows become 100,
    // and 1000 letters are not 1200. An incomplete last row fails there too.
    const int rows = mustBeSquare ? level.size : std::clamp(level.Rows(), 1, kMostRows);
    if (std::ssize(level.board) != rows * level.size) return "The letters do not fit the board";
    for (const Data::Keyword& word : words)
        if (!LiesOnBoard(level, word)) return "\"" + word.text + "\" is not on the board";
    return std::nullopt;
}

std::vector<LineInfo> GetAllColumRowDiagonalLineInfos(const Data::Level& level) {
    const int width = level.size, height = level.Rows();
    std::vector<LineInfo> lines;
    const auto add = [&](Point start, DIRECTION direction) {
        if (IsOnBoard(level, start)) lines.push_back(LineFrom(level, start, direction));
    };
    for (int x = 0; x < width; ++x) add({x, 0}, DIRECTION::S);
    for (int y = 0; y < height; ++y) add({0, y}, DIRECTION::E);
    // The loop runs to the longer side, and add drops starts that are off the board. A board 3
    // wide and 2 high gives 3 columns, 2 rows and 4 diagonals each way, 13 lines in all. The test
    // for j > 0 keeps the corner's diagonal from being listed twice.
    for (int j = 0; j < std::max(width, height); ++j) {
        add({0, j}, DIRECTION::SE);
        if (j > 0) add({j, 0}, DIRECTION::SE);
    }
    for (int j = 0; j < std::max(width, height); ++j) {
        add({width - 1 - j, 0}, DIRECTION::SW);
        if (j > 0) add({width - 1, j}, DIRECTION::SW);
    }
    return lines;
}

std::optional<NegativeWordFind> FindNegativeWord(const Data::Level& level,
                                                 const std::vector<std::string>& negativeWords) {
    const auto lines = GetAllColumRowDiagonalLineInfos(level);
    const auto words = AllWords(level);
    // The order of the list decides which word is reported, not the place on the board. The word
    // is returned as listed, even if it was found reversed.
    for (const std::string& word : negativeWords) {
        // An empty text would match everywhere and has no last letter whose cell could be looked
        // up.
        if (word.empty()) continue;
        const std::string reversed = Reversed(word);
        for (const LineInfo& line : lines)
            if (SpellsOutsideWords(line, word, words) || SpellsOutsideWords(line, reversed, words))
                return NegativeWordFind{word, line};
    }
    return std::nullopt;
}

std::vector<std::string> LoadNegativeWords() {
    std::vector<std::string> words;
    const auto read = [&](const Json& list) { words = list.get<std::vector<std::string>>(); };
    // The game's list also steps in when the editor's file exists but is not a list of texts. If
    // neither can be read, the list stays empty and nothing is found.
    if (!ReadFile("Assets/Data/works/NegativeWordsJson.txt", read)) ReadJsonResource("NegativeWordsJson", read);
    for (std::string& word : words) word = Strings::ToUpper(word);
    return words;
}

}  // namespace LevelEditor
