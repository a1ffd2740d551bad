/*
 * Checks the layout of words in rows in two steps: RowSpace picks a row width from the word
 * lengths, and FillRows spreads the word indices over rows of the width that the table gives.
 */
#include "modes/pro/words/row_rules.h"

#include <gtest/gtest.h>

using namespace ProMode;

TEST(ProRows, FewWordsGetShortRowsAndEveryWordAPlace) {
    using Rows = std::vector<std::vector<size_t>>;
    // Neighbours in a row are one space apart. With 8, 4, 3 and width 12, 8 + 1 + 4 is too long
    // but 8 + 1 + 3 fits, so word 1 gets the second row.
    const struct {
        std::vector<int> lengths;
        int space;
        Rows rows;
    } cases[] = {
        {{}, 18, {}},
        {{5}, 9, {{0}}},
        {{12}, 12, {{0}}},
        {{6, 5}, 12, {{0, 1}}},
        {{6, 6}, 9, {{0}, {1}}},
        {{8, 4, 3}, 12, {{0, 2}, {1}}},
        {{10, 9, 9}, 18, {{0}, {1}, {2}}},
        {{7, 5, 4, 3}, 11, {{0, 3}, {1, 2}}},
        {{11, 6, 6, 6}, 14, {{0}, {1, 2}, {3}}},
        {{9, 9, 8, 4, 3}, 18, {{0, 2}, {1, 3, 4}}},
        // The usual rule would give these rows that are shorter than their longest word.
        {{14, 3, 3}, 14, {{0}, {1, 2}}},
        {{20, 3, 3, 3, 3}, 20, {{0}, {1, 2, 3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lengths));
        EXPECT_EQ(RowSpace(c.lengths), c.space);
        Rows rows;
        for (const WordRow& row : FillRows(c.lengths, c.space)) rows.push_back(row.words);
        EXPECT_EQ(rows, c.rows);
    }
}
