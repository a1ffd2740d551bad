/*
 * Tests the built data sets against the written content they come from. Some tests read a stored
 * set back and validate or count what it holds, others run the maker again and compare its result
 * with the stored set. The tests of the maker change the content in place before they call it.
 * Many numeric bounds are minimums, so added levels or themes keep them true.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "levels/making/data_set_maker.h"
#include "levels/reading/sheet.h"
#include "levels/rules/board.h"
#include "levels/rules/validator.h"
#include "shipped.h"

namespace {

using namespace levels;
using GameUtility::DIRECTION;

// GoogleTest makes a new fixture for each test, so the content is read again and a change to it
// stays within one test.
struct ShippedContent : testing::Test, Shipped {};

// Counts over the levels that a player can reach.
struct Census {
    // Hidden packages are skipped whole, with their levels and bonuses. The span itself is not
    // kept, so it may come from a temporary that ends with the statement, as in the smart mode's
    // test.
    explicit Census(std::span<const Data::Package> all) {
        for (const Data::Package& package : all) {
            if (package.isHidden) continue;
            ++packages;
            bonuses += package.bonuses.size();
            for (const Data::Level& level : package.levels) Count(level);
        }
    }

    void Count(const Data::Level& level) {
        ++levels;
        withHidden += !level.hiddenWords.empty();
        withAreas += !level.areaInfos.empty();
        withClues += !level.objectInfos.empty();
        sizes.push_back(level.size);
        for (const Data::Keyword& word : AllWords(level)) directions.insert(word.location.direction);
    }

    // East and south words over all counted words: 7 of 10 give 0.7. Without words this is 0 / 0,
    // a NaN, which fails the greater and the less comparisons alike.
    double ForwardShare() const {
        return double(directions.count(DIRECTION::E) + directions.count(DIRECTION::S)) / directions.size();
    }

    int packages = 0, levels = 0, bonuses = 0, withHidden = 0, withAreas = 0, withClues = 0;
    std::vector<int> sizes;
    std::multiset<DIRECTION> directions;
};

TEST_F(ShippedContent, EveryDataSetPassesTheValidator) {
    for (const char* name : {"MASTER", "A", "B", "C"}) {
        const Data::Root root = DataSet(name);
        EXPECT_EQ(Strings::Join(CheckDataSet(root, lexicon), "\n"), "");
        EXPECT_EQ(Strings::Join(CheckTaughtWords(root, name), "\n"), "");
    }
}

TEST_F(ShippedContent, TheWordListsAreSpeltRight) {
    EXPECT_GE(content.themes.size(), 250u);
    EXPECT_EQ(Strings::Join(CheckWordLists(content, ReadSpellings(SCOWL_DIR)), "\n"), "");
}

TEST_F(ShippedContent, TheGameIsLongAndGrowsHarder) {
    const Data::Root root = DataSet("MASTER");
    const Census normal(root.packages), hard(root.hardPackages), pro(root.proPackages);
    EXPECT_TRUE(normal.packages >= 60 && normal.levels >= 700 && normal.bonuses >= 55);
    EXPECT_TRUE(hard.packages >= 15 && hard.levels >= 150);
    EXPECT_TRUE(pro.packages >= 10 && pro.levels >= 100);
    // The bound is rounded down: 701 levels give 2103 / 4 = 525, so at least 526 need hidden
    // words.
    EXPECT_GT(normal.withHidden, normal.levels * 3 / 4);
    EXPECT_EQ(normal.withAreas + hard.withAreas + pro.withAreas, 0);

    EXPECT_EQ(std::pair(normal.sizes.front(), normal.sizes.back()), std::pair(6, 10));
    EXPECT_EQ(std::pair(hard.sizes.front(), hard.sizes.back()), std::pair(9, 12));
    // The number of visible packages serves as an index, which finds the last visible one only
    // while the hidden packages stand at the end of the list.
    EXPECT_EQ(AllWords(root.packages[normal.packages - 1].levels.back()).size(), 12u);
    EXPECT_GT(Census(std::span(root.packages).first(3)).ForwardShare(), 0.7);
    EXPECT_LT(Census(std::span(root.packages).last(4)).ForwardShare(), 0.3);
    EXPECT_LT(hard.ForwardShare(), 0.15);
}

TEST_F(ShippedContent, TheSmartModeHasCluesAndAreas) {
    const Census smart(DataSet("C").packages);
    EXPECT_GE(smart.withAreas, 20);
    EXPECT_GE(smart.withClues, 20);
}

TEST_F(ShippedContent, DictionariesHoldCommonWordsAndNoForbiddenOnes) {
    const auto holds = [](std::string_view word) {
        const auto dictionary = Resources::Read(WordList::ResourceName(WordList::PrefixOf(word)));
        return WordList::Read(dictionary.value_or("")).contains(word);
    };
    for (const char* word : {"CAT", "COLOR", "GRASSES"}) EXPECT_TRUE(holds(word)) << word;
    for (const char* word : {"cat", "AT", "PARIS"}) EXPECT_FALSE(holds(word)) << word;

    const auto forbidden = nlohmann::json::parse(Resources::Require("NegativeWordsJson"));
    EXPECT_GE(forbidden.size(), 250u);
    for (const std::string word : forbidden) EXPECT_FALSE(holds(word)) << word;
}

TEST_F(ShippedContent, EditingAThemeMovesNoOtherBoard) {
    const Data::Root before = DataSet("B");
    // The comparisons below mean something only if the same content gives the same boards again,
    // so a difference here ends the test.
    ASSERT_TRUE(MakeDataSet("B", content, lexicon) == before);

    const Data::Level& garden = before.packages[0].levels[1];
    std::erase(content.themes.at("garden").words, garden.keywords.front().text);
    Data::Root after = MakeDataSet("B", content, lexicon);
    EXPECT_FALSE(after.packages[0].levels[1] == garden);
    // With the old level put back, any difference that remains lies outside it.
    after.packages[0].levels[1] = garden;
    EXPECT_TRUE(after == before);
}

TEST_F(ShippedContent, AThemeThatCannotFillItsLevelStopsTheBuild) {
    // These words cannot fill the level, and the error must begin with the level's key and title.
    content.themes.at("garden").words = {"SEED", "SEEDS", "GREENHOUSE", "RAKE", "HOSE"};
    EXPECT_THAT([&] { MakeDataSet("B", content, lexicon); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("B.meadow.2: \"In the garden\"")));
}

}  // namespace
