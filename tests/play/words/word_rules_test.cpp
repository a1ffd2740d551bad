/*
 * Pins down the rules behind a keyword board: the order of words in their slots, which finds are
 * praised, and how a row of labels is fitted into its width. They work on plain lists and numbers,
 * so no screen is built.
 */
#include "play/words/word_rules.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace {

std::vector<Data::Keyword> WordsOf(std::string_view list) {
    std::vector<Data::Keyword> words;
    if (!list.empty())
        for (const std::string& text : Strings::Split(list, ',')) words.push_back({text});
    return words;
}

// A hidden word is followed by its index.
std::string Describe(const std::vector<WordSlot>& slots) {
    std::vector<std::string> texts;
    for (const WordSlot& slot : slots)
        texts.push_back(slot.word.text + (slot.hiddenIndex ? std::to_string(*slot.hiddenIndex) : ""));
    return Strings::Join(texts, " ");
}

TEST(WordRules, HiddenWordsGatherAroundTheMiddleOfTheTopRow) {
    const struct {
        const char *keywords, *hidden, *slots;
    } cases[] = {{"M,K,L", "", "K L M"},       {"M,K,L", "Z", "K Z0 L M"},        {"L,K", "B,A", "B0 A1 K L"},
                 {"K", "C,B,A", "B0 A1 C2 K"}, {"K", "D,C,B,A", "A0 B1 C2 D3 K"}, {"", "Z", "Z0"}};
    // With three hidden words the alphabetically first stands in the middle: B A C. The indices
    // count along the row and not along the given list, where C came first.
    for (const auto& c : cases) EXPECT_EQ(Describe(SlotOrder(WordsOf(c.keywords), WordsOf(c.hidden))), c.slots);
    // Bonus slots are sorted as one list, and here the index is the place in the given list: Z is
    // 0, A is 1.
    EXPECT_EQ(Describe(BonusSlotOrder(WordsOf("M,B"), WordsOf("Z,A"))), "A1 B M Z0");
}

TEST(WordRules, PraiseThinsOutAndSkipsTheLastFind) {
    const auto words = WordsOf("A,B,C,D,E,F,G,H,I,J,K,L,M,N");
    FoundWords found;
    found.Reset(words);
    std::string praised;
    for (const auto& word : words) {
        EXPECT_FALSE(found.IsClear());
        found.Add(word.text);
        if (found.IsShowPraise()) praised += word.text;
    }
    // Finds 1, 3, 5, 8 and 11 are praised. N, the 14th, would follow after another gap of three
    // but is the last.
    EXPECT_EQ(praised, "ACEHK");
    EXPECT_TRUE(found.IsClear());
    EXPECT_EQ(found.GetMarkingColorIndex(), 4);

    found.Reset();
    EXPECT_FALSE(found.IsClear());
}

TEST(WordRules, ACrowdedRowNarrowsOnlyItsWidestWords) {
    const auto roomy = FitRow({{-3, 2}, {0, 2}, {3, 2}}, 10, 0.5f);
    EXPECT_FLOAT_EQ(roomy[0].x, -3);
    EXPECT_FLOAT_EQ(roomy[2].width, 2);

    const auto crowded = FitRow({{-3, 6}, {0, 1}, {3, 5}}, 10, 0.5f);
    // Two gaps of 0.5 leave 9 of the 10. The word of width 1 keeps it, and the two wide ones share
    // the other 8, 4 each.
    const RowSpan expected[] = {{-3, 4}, {0, 1}, {3, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(crowded[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(crowded[i].width, expected[i].width);
    }
}

}  // namespace
