/*
 * Judges a level's words by their letters alone, without regard to where they lie. CheckWords puts
 * all words in one list, tests their spelling, then applies the rules of the mode: pro levels
 * limit rows and spaces, the other modes limit the hidden words, and a bonus challenge must also
 * pay within a range. The checks do not stop one another, so one call can report problems of
 * several kinds.
 */
#include "levels/rules/word_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/rules/board.h"

namespace levels {
namespace {

using GameUtility::MODE;
using Words = std::vector<Data::Keyword>;

constexpr int kProRows = 4;
constexpr int kProRowLength = 18;

// How many of a word's letters occur in one of the others.
int CountShared(const Data::Keyword& word, const Words& others) {
    // A repeated letter counts each time: TASTE shares T, A, T and E with PLATE, which makes 4.
    // Words with the same text are passed over, so the list may include the word itself.
    return std::ranges::count_if(word.text, [&](char letter) {
        return std::ranges::any_of(others, [&](const Data::Keyword& other) {
            return other.text != word.text && other.text.find(letter) != std::string::npos;
        });
    });
}

// The pro mode fills each row with the longest words that still fit, a tile apart.
int CountProRows(const Words& words) {
    std::vector<int> lengths;
    for (const Data::Keyword& word : words) lengths.push_back(word.text.size());
    std::ranges::sort(lengths, std::greater());
    std::vector<int> rows;
    for (const int length : lengths) {
        // An entry is the number of tiles used in a row, and the 1 is the gap. Lengths 10, 7, 7
        // and 6 take two rows: 10 + 1 + 7 fills the first, and 7 + 1 + 6 makes 14 in the second.
        const auto row = std::ranges::find_if(rows, [&](int used) { return used + 1 + length <= kProRowLength; });
        if (row == rows.end())
            rows.push_back(length);
        else
            *row += 1 + length;
    }
    return rows.size();
}

void CheckSpellings(const Words& words, Problems& problems) {
    std::vector<std::string> earlier;
    for (const Data::Keyword& word : words) {
        const std::string letters = word.Letters();
        if (!IsCapitals(letters) || letters.size() < 3 || letters.size() > kMaxWordLength)
            problems.push_back(fmt::format("\"{}\" is not 3 to {} capitals", word.text, kMaxWordLength));
        for (const std::string& other : earlier)
            if (Overlap(letters, other)) problems.push_back(fmt::format("{} and {} read alike", other, letters));
        earlier.push_back(letters);
    }
}

void CheckHiddenWords(const Data::Level& level, Problems& problems) {
    problems.Require(level.hiddenWords.size() <= 3, "more than three hidden words");
    for (const Data::Keyword& word : level.hiddenWords) {
        const int length = word.text.size();
        problems.Require(length <= kMaxHiddenLength && IsCapitals(word.text), word.text + " is too long to hide");
        // Doubling avoids rounding down: a word of 5 letters needs 3 shared ones, as 2 * 2 is less
        // than 5.
        problems.Require(2 * CountShared(word, level.keywords) >= length,
                         "the keywords uncover less than half of " + word.text);
    }
}

void CheckBonusPay(const Data::Level& level, const Words& words, Problems& problems) {
    int stars = 0;
    // Pays for the letters that no other word has. The other hidden words count as sharing here,
    // while CheckHiddenWords looks at the keywords only.
    for (const Data::Keyword& word : level.hiddenWords) stars += word.text.size() - CountShared(word, words);
    problems.Require(stars >= 3 && stars <= 11, fmt::format("pays for {} letters, not 3 to 11", stars));
}

void CheckProWords(const Data::Level& level, const Words& words, Problems& problems) {
    problems.Require(!level.hiddenWords.empty(), "no bonus word");
    problems.Require(CountProRows(words) <= kProRows, "the words need more than four rows");
    for (const Data::Keyword& word : words)
        problems.Require(word.text.find(' ') == std::string::npos, word.text + " has a space");
}

}  // namespace

bool Overlap(const std::string& a, const std::string& b) {
    // After the swap a is at least as long as b. TEN is found in NETWORK by the second search,
    // which reads it backwards as NET.
    if (a.size() < b.size()) return Overlap(b, a);
    return a.find(b) != a.npos || std::search(a.begin(), a.end(), b.rbegin(), b.rend()) != a.end();
}

Problems CheckWords(const Data::Level& level, MODE mode) {
    const Words words = AllWords(level);
    Problems problems;
    problems.Require(!level.keywords.empty(), "no keywords");
    CheckSpellings(words, problems);
    if (mode == MODE::PRO_MODE)
        CheckProWords(level, words, problems);
    else
        CheckHiddenWords(level, problems);
    if (mode == MODE::BONUS_CHALLENGE) CheckBonusPay(level, words, problems);
    return problems;
}

}  // namespace levels
