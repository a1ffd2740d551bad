/*
 * Checks that the levels used for teaching still have the words, places and counts that a fixed
 * table of lessons expects. CheckTaughtWords picks the lessons that list the data set and finds
 * the level of each by package, number and mode. CheckLesson then tests that level as a whole
 * before CheckWord takes the taught words one by one. An optional left empty in the table means
 * that this point is not checked.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "levels/rules/board.h"
#include "levels/rules/validator.h"

namespace levels {
namespace {

using GameUtility::DIRECTION;
using GameUtility::MODE;

constexpr size_t kWordsOnAPage = 9;

// A word that code looks up by its text. One with a direction is demonstrated, inside a frame that takes the drag.
struct TaughtWord {
    std::string_view text;
    bool isHidden = false;
    // Without a direction the word only has to be in its list, as with CAKE. The start is looked
    // at only when there is a direction.
    std::optional<DIRECTION> direction;
    std::optional<Point> start;
};

struct Lesson {
    std::vector<std::string_view> dataSets;
    MODE mode;
    int package, level;
    std::vector<TaughtWord> words;
    // Empty lets any number pass, while 0 forbids them: the lesson for level 0/1 leaves the
    // keywords open but allows no hidden word.
    std::optional<size_t> keywordCount, hiddenCount;
    // A letter of the hidden word that the demonstrated keyword leaves covered, for the player's own find to uncover.
    std::optional<char> secondLetter;
};

std::vector<Lesson> Lessons() {
    using enum DIRECTION;
    const TaughtWord plate{"PLATE", false, S}, taste{"TASTE", true, NE, Point(1, 4)};
    return {
        {{"MASTER", "B", "C"}, MODE::DEFAULT, 0, 0, {{"PARTY", false, E}, {"WIN", false, NW, Point(5, 4)}}, 4, 0},
        {{"MASTER", "B", "C"}, MODE::DEFAULT, 0, 1, {}, {}, 0},
        {{"MASTER", "B", "C"}, MODE::DEFAULT, 0, 2, {}, {}, 0},
        {{"MASTER", "B", "C"}, MODE::DEFAULT, 0, 3, {}, {}, 0},
        {{"MASTER", "B", "C"}, MODE::DEFAULT, 0, 4, {plate, taste}, {}, 1, 'S'},
        {{"MASTER", "A", "B"}, MODE::DEFAULT, 1, 4, {{"CAKE", true}}},
        {{"MASTER"}, MODE::DEFAULT, 14, 4, {{"SWEET", true}}},
        {{"MASTER", "A", "B", "C"}, MODE::PRO_MODE, 0, 0, {{"RIGHT", false, E}}},
        {{"A"}, MODE::DEFAULT, 0, 0, {{"TIGER", false, E}, {"BEAR", false, NE, Point(1, 4)}}, 4, 0},
        {{"A"}, MODE::DEFAULT, 0, 2, {{"KALE", false, S}, {"EGG", true, S, Point(3, 2)}}, 2, 1, 'G'},
        {{"A"}, MODE::HARD_MODE, 0, 0, {{"AVOCADO", false, SE}}},
    };
}

bool Touch(const Data::Keyword& a, const Data::Keyword& b) {
    // Kept in a variable because the iterator that is found points into it and is compared with
    // its end.
    const auto cells = a.Cells();
    return std::ranges::find_first_of(cells, b.Cells()) != cells.end();
}

void CheckWord(const Data::Level& level, const TaughtWord& taught, Problems& problems) {
    // A word in the wrong list counts as missing: TASTE must be a hidden word, not a keyword.
    const auto& list = taught.isHidden ? level.hiddenWords : level.keywords;
    const auto word = std::ranges::find(list, taught.text, &Data::Keyword::text);
    if (word == list.end()) return problems.push_back(fmt::format("{} is missing", taught.text));
    if (!taught.direction) return;

    const Data::Location& location = word->location;
    problems.Require(location.direction == taught.direction && (!taught.start || location.Start() == taught.start),
                     word->text + " is not where the tutorial shows it");
    // The word shares all cells with itself, so it is left out of the comparison.
    for (const Data::Keyword& other : AllWords(level))
        problems.Require(other == *word || !Touch(other, *word), other.text + " runs into the frame of " + word->text);
}

Problems CheckLesson(const Data::Level& level, const Lesson& lesson) {
    Problems problems;
    problems.Require(level.size == 6 || lesson.mode == MODE::HARD_MODE, "the size must be 6");
    problems.Require(AllWords(level).size() <= kWordsOnAPage, "the words must fit one page");
    problems.Require(level.areaInfos.empty(), "nothing may turn");
    problems.Require(!lesson.keywordCount || level.keywords.size() == lesson.keywordCount, "wrong number of keywords");
    problems.Require(!lesson.hiddenCount || level.hiddenWords.size() == lesson.hiddenCount,
                     "wrong number of hidden words");
    // In the lesson with S, PLATE uncovers the T, A and E of the hidden TASTE but has no S, so
    // another keyword must bring it.
    if (const auto letter = lesson.secondLetter) {
        const auto holdsIt = [&](const Data::Keyword& word) { return word.text.find(*letter) != std::string::npos; };
        problems.Require(std::ranges::any_of(level.keywords, holdsIt), fmt::format("no keyword holds {}", *letter));
    }
    for (const TaughtWord& word : lesson.words) CheckWord(level, word, problems);
    return problems;
}

}  // namespace

Problems CheckTaughtWords(const Data::Root& root, std::string_view dataSet) {
    Problems problems;
    for (const Lesson& lesson : Lessons()) {
        // One data set can have many lessons: MASTER is listed in eight of the eleven. A name that
        // none of them lists yields no problems.
        if (std::ranges::count(lesson.dataSets, dataSet) == 0) continue;
        if (const Data::Level* level = root.FindLevel(lesson.package, lesson.level, lesson.mode))
            problems.Add(level->key, CheckLesson(*level, lesson));
        else
            problems.push_back(fmt::format("{}: level {}/{} is missing", dataSet, lesson.package, lesson.level));
    }
    return problems;
}

}  // namespace levels
