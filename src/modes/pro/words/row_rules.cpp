/*
 * Chooses a row length for a set of words and then deals the words into rows. RowSpace plans for
 * up to four words and otherwise takes the full width; FillRows works with any space and puts each
 * word in the first row with room. The plan relies on the lengths coming longest first, since
 * FillRows keeps the order it is given.
 */
#include "modes/pro/words/row_rules.h"

#include <algorithm>
#include <numeric>

namespace ProMode {
namespace {

// Two words share a row while they are shorter than this.
constexpr int kPairLimit = 13;

// Up to four words are planned as one or two rows, the longest word beside the shortest.
int WishedSpace(size_t count, int total, int shortest, int longest) {
    const int outerPair = shortest + longest + 1;
    const auto widerUnlessFull = [](int wider, int other) {
        if (other > MAX_SPACE) return MAX_SPACE;
        return wider < MAX_SPACE ? wider : other;
    };
    switch (count) {
        case 1: return total;
        case 2: return total < kPairLimit ? total : longest;
        // Lengths 8, 5 and 4 total 19 with gaps: the outer pair needs 13, the rest 11, so the
        // space is 13. FillRows then puts 8 and 4 in one row, 5 in the next.
        case 3: return widerUnlessFull(outerPair, total - longest);
        case 4: return widerUnlessFull(std::max(outerPair, total - outerPair), std::min(outerPair, total - outerPair));
        default: return MAX_SPACE;
    }
}

int WidthWith(const WordRow& row, int length) { return row.words.empty() ? length : row.width + 1 + length; }

bool IsFittable(const WordRow& row, int length, int space) { return WidthWith(row, length) <= space; }

}  // namespace

int RowSpace(std::span<const int> lengths) {
    if (lengths.empty()) return MAX_SPACE;
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    // One gap fewer than there are words: 6, 5 and 4 make 15 + 2 = 17.
    const int total = std::reduce(lengths.begin(), lengths.end()) + std::ssize(lengths) - 1;
    return std::max({WishedSpace(lengths.size(), total, shortest, longest), MIN_SPACE, longest});
}

std::vector<WordRow> FillRows(std::span<const int> lengths, int space) {
    std::vector<WordRow> rows;
    for (size_t word = 0; word < lengths.size(); ++word) {
        const int length = lengths[word];
        const auto roomy =
            std::ranges::find_if(rows, [=](const WordRow& row) { return IsFittable(row, length, space); });
        WordRow& row = roomy == rows.end() ? rows.emplace_back() : *roomy;
        row.width = WidthWith(row, length);
        row.words.push_back(word);
    }
    return rows;
}

}  // namespace ProMode
