/*
 * Turns the word lists of a level into a freshly laid board. Load copies the settings in, Generate
 * checks and upper-cases the words, Place hands them to the layout in the way the mode asks for,
 * and the placed words are sorted back into a new level for the listeners. The difficulty counts
 * and the holiday board's height do not come from Load, so they have to be set before Generate.
 */
#include "devtools/generator/generator.h"

#include "devtools/generator/board_letters.h"
#include "engine/base/console.h"
#include "engine/base/strings.h"

namespace {

std::vector<std::string> TextsOf(const std::vector<Data::Keyword>& words) {
    std::vector<std::string> texts;
    for (const Data::Keyword& word : words) texts.push_back(word.text);
    return texts;
}

}  // namespace

void Generator::Load(const Data::Level& level, GameUtility::MODE mode) {
    currentMode = mode;
    isHolidayMission = mode == GameUtility::MODE::HOLIDAY_MISSION;
    _category = static_cast<GameUtility::CATEGORY>(level.category);
    _boardSize = level.size;
    _keywords = TextsOf(level.keywords);
    _hiddenWords = TextsOf(level.hiddenWords);
    _extraWords.clear();
    description = level.description;
}

bool Generator::Generate() {
    const auto lists = {&_keywords, &_hiddenWords, &_extraWords};
    // Every word is checked before the first one is changed, so a refusal leaves the lists and the
    // last board as they were.
    for (const auto* list : lists)
        for (const std::string& word : *list)
            if (const auto fault = FindLetterFault(word)) {
                OnRefuseWord.Raise(*fault);
                return false;
            }
    std::vector<std::string> totalKeywords;
    // The upper-cased text is also written back into its list. AddKeywordToList compares texts
    // exactly, and a placed "CAT" would not match a stored "cat".
    for (auto* list : lists)
        for (std::string& word : *list) totalKeywords.push_back(word = Strings::ToUpper(word));
    const bool isComplete = Place(std::move(totalKeywords));

    // Only the board, the size and the words are filled in; category and description are not
    // carried over.
    Data::Level level;
    level.board = layout.LetterBoard();
    level.size = _boardSize;
    for (const Data::Keyword& keyword : layout.Placed()) AddKeywordToList(keyword, level);
    OnCompleteGenerate.Raise(level);
    return isComplete;
}

bool Generator::Place(std::vector<std::string> totalKeywords) {
    // A holiday mission has a board height of its own, while other boards are square.
    if (currentMode == GameUtility::MODE::HOLIDAY_MISSION) {
        layout.InitLetterBoard(_boardSize, hm_boardHeight);
        return layout.PlaceInRows(std::move(totalKeywords), hm_difficultyCount);
    }
    layout.InitLetterBoard(_boardSize, _boardSize);
    return layout.PlaceAnywhere(std::move(totalKeywords), difficultyCount);
}

void Generator::AddKeywordToList(const Data::Keyword& keyword, Data::Level& level) const {
    // A text that stands in both lists counts as a keyword, since this test comes first.
    if (std::ranges::count(_keywords, keyword.text) > 0) return level.keywords.push_back(keyword);
    if (std::ranges::count(_hiddenWords, keyword.text) > 0) return level.hiddenWords.push_back(keyword);
    Console::Error("--- ExtraWord 아직 준비 안됨");
}
