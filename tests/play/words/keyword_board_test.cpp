/*
 * Drives a keyword board by checking words by their letters and letting frames run, then reads
 * back its pages, hidden words, coin jar and events. The fixture's Load builds a new board from
 * comma-separated words, while board->Load replays the same level on the existing one. The time
 * given to RunFor matters in many checks, since a find counts at once but its animation is still
 * to come.
 */
#include <gtest/gtest.h>

#include "data/game_utility.h"
#include "data/visual_config.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "engine/io/prefs_file.h"
#include "engine/loop/application.h"
#include "modules/pool/pool.h"
#include "play/classic/keyword_board.h"
#include "play/pop/keyword_board.h"
#include "play/words/word_label.h"
#include "ui/coins/coin_counter.h"
#include "word_screen.h"

using GameUtility::MODE;

namespace {

class KeywordBoardTest : public testing::Test {
protected:
    template <class Board = PopMode::KeywordBoard>
    void Load(std::string_view keywords, std::string_view hidden = "", MODE newMode = MODE::DEFAULT) {
        Data::Level words;
        words.keywords = test::Unplaced(keywords);
        words.hiddenWords = test::Unplaced(hidden);
        level = &test::InstallLevel(words);
        mode = newMode;
        SceneObject& stage = test::Stage();
        board = AddKeywordBoard<Board>(stage);
        board->coinJar = AddCoinJar(stage, {-4, 3});
        board->Load(*level, mode);
        // The log shows the start of a star animation as ( and its end as ), so an unclosed
        // bracket means that it was cut short or is still running.
        Board::OnCheckSuccess.Subscribe(*board, [this] { events += "("; });
        Board::OnCompleteCheckAnimate.Subscribe(*board, [this] { events += ")"; });
    }

    KeywordBase* Find(const std::string& letters) { return board->CheckKeyword(letters, 0, 0, mode); }

    // Joins the words of a page without a gap and parts the pages with a space: "AB C" is two
    // pages.
    std::string Pages() const {
        std::vector<std::string> pages;
        for (const auto& page : board->Pages()) {
            pages.emplace_back();
            for (const auto& entry : page->Keywords()) pages.back() += entry->Text();
        }
        return Strings::Join(pages, " ");
    }

    const Data::Level* level = nullptr;
    MODE mode = MODE::DEFAULT;
    Handle<KeywordBoardBase> board;
    std::string events;
};

TEST_F(KeywordBoardTest, AWordCountsOnceInEitherDirectionAndWithoutItsSpace) {
    Load("ICE CREAM,CAT");
    // CheckKeyword doesn't try the letters backwards; CheckReverseKeyword does and finds CAT here.
    // The next search for CAT then fails because the word is already found.
    EXPECT_FALSE(Find("TAC"));
    EXPECT_TRUE(board->CheckReverseKeyword("TAC", 0, 0, mode));
    EXPECT_FALSE(Find("CAT"));
    EXPECT_FALSE(board->IsClear());

    KeywordBase* second = Find("ICECREAM");
    ASSERT_EQ(second, board->GetKeyword("ICE CREAM"));
    EXPECT_EQ(second->Object().GetInChildren<WordLabel>()->strike->GetColor(),
              VisualConfig::Instance().MarkingColor(1));
    EXPECT_EQ(board->CheckedKeywords(), (std::vector<std::string>{"CAT", "ICECREAM"}));
    EXPECT_TRUE(board->IsClear());
}

TEST_F(KeywordBoardTest, FoundWordsMakeWayAlsoWhenTheyComeInQuickSuccession) {
    Load("A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S");
    Find("C");
    test::RunFor(0.1f);
    Find("I");
    test::RunFor(1.5f);
    EXPECT_EQ(Pages(), "ABJDEFGHK LMNOPQRSI C");
    EXPECT_EQ(board->GetKeyword("J")->LocalScale().x, 1);
    EXPECT_EQ(board->GetKeyword("K")->Position().x, board->GetKeyword("F")->Position().x);

    test::Drag({3, 5.9f}, {-4, 5.9f});
    EXPECT_EQ(board->CurrentPageIndex(), 1);
}

TEST_F(KeywordBoardTest, ASlowDragTurnsThePageOnceItCrossesAFifthOfTheView) {
    Load("A,B,C,D,E,F,G,H,I,J");
    // Each drag starts from the page the one before it left, so the order counts. -0.15 is short
    // of a fifth and springs back, -0.4 turns to page 1.
    const struct {
        float share;
        int page;
    } drags[] = {{-0.15f, 0}, {-0.4f, 1}, {0.15f, 1}, {0.4f, 0}};
    for (const auto& drag : drags) {
        test::Drag({0, 5.9f}, {drag.share * kKeywordCardSize.x, 5.9f}, 60);
        test::RunFor(1);
        EXPECT_EQ(board->CurrentPageIndex(), drag.page) << drag.share << " of the card";
        EXPECT_NEAR(board->Pages().at(drag.page)->Position().x, 0, 1e-3);
    }
}

TEST_F(KeywordBoardTest, AHiddenWordStaysVisibleOnItsNewPage) {
    Load("A,B,C,D,E,F,G,H,I", "AX,ZZ", MODE::BONUS_CHALLENGE);
    Find("AX");
    Find("A");
    test::RunFor(3);
    // ZZ, still unfound, has moved to the first page and AX, now found, to the second; both must
    // be visible after the move.
    ASSERT_EQ(Pages(), "ZZIBCDEFGH AXA");
    EXPECT_EQ(board->GetHiddenWord(0)->wholeKeywordLabel->text->Alpha(), 1);
    EXPECT_EQ(board->GetHiddenWord(1)->Opacity(), 1);
    EXPECT_EQ(board->GetHiddenWord(1)->At(0)->blank->Alpha(), 1);
}

TEST_F(KeywordBoardTest, AFoundKeywordRisesEvenlyAndAFoundHiddenWordWithTheUsualEase) {
    Load("A,B,C,D,E,F,G,H,I,J", "ZZ");
    // Halfway up its rise a keyword has climbed half the way, a hidden word three quarters.
    for (const auto& [word, halfwayY] : {std::pair{"ZZ", 0.375f}, {"A", 0.25f}}) {
        const WordLabel& label = *Find(word)->Object().GetInChildren<WordLabel>(Search::All);
        test::RunFor(0.3f);
        EXPECT_NEAR(label.LocalPosition().y, halfwayY, 0.03f) << word;
        test::RunFor(1);
        EXPECT_EQ(label.LocalPosition(), Vec3(0, 0, -3)) << word;
    }
}

TEST_F(KeywordBoardTest, LettersAreCountedAsOnTheBoardAndOpenTheWholeWordAtLast) {
    Load("A TEA", "TAT");
    KeywordBase& found = *Find("ATEA");
    board->CalculateHiddenLetter(found);
    std::string records;
    for (const auto& letter : found.HiddenLetters())
        records += std::to_string(letter.letterIdx) + ">" + std::to_string(letter.hiddenLetterIdx) + " ";
    // Each record reads as letter of ATEA > letter of TAT. T fits two places and gives two
    // records, E gives none, and the last A is 3 because the space isn't counted.
    EXPECT_EQ(records, "0>1 1>0 1>2 3>1 ");

    for (const auto& letter : found.HiddenLetters()) board->OpenHiddenLetter(letter);
    test::RunFor(0.5f);
    const HiddenWord& hidden = *board->GetHiddenWord(0);
    EXPECT_TRUE(hidden.wholeKeywordLabel->IsActive());
    EXPECT_FALSE(hidden.IsMarked());
}

TEST_F(KeywordBoardTest, HintsGoRoundTheKeywordsBeforeTheHiddenWords) {
    Load("AB,C DE,FOUND", "XY");
    Find("FOUND");
    std::string turns;
    // Hints take one letter from each open word in turn: A, C, B, D, then E alone, and X and Y
    // only after the keywords have run out. FOUND is skipped as already found, and null ends the
    // loop.
    while (KeywordBase* entry = board->GetHintKeyword()) {
        EXPECT_TRUE(board->IsRemainHintPoint());
        turns += entry->Word().Letters().at(entry->GetHintPoint().y);
    }
    EXPECT_EQ(turns, "ACBDEXY");
    EXPECT_FALSE(board->IsRemainHintPoint());
}

TEST_F(KeywordBoardTest, StarsPlayOnlyAtAHiddenWordsFirstFind) {
    Load("PLATE", "TASK");
    // T and A also occur in PLATE, which leaves S and K to carry the stars.
    EXPECT_EQ(board->StarLetterCount(), 2);
    Find("TASK");
    EXPECT_EQ(events, "(");
    test::RunFor(1.2f);
    EXPECT_EQ(events, "()");
    EXPECT_TRUE(GameUtility::IsSavedHiddenWord(0, 0, "TASK"));

    // The first find was saved, so finding the word again on the reloaded level brings neither
    // stars nor events.
    board->Load(*level, mode);
    Find("TASK");
    EXPECT_EQ(events, "()");
    EXPECT_TRUE(board->GetHiddenWord(0)->GetStarLetters().empty());
}

TEST_F(KeywordBoardTest, TheClassicBoardLeavesCollectingToTheGame) {
    Load<KeywordBoard>("PLATE", "TASK");
    Find("TASK");
    test::RunFor(1.2f);
    // No event comes and nothing is saved: with this board the caller has to collect the word,
    // whose bonus stays open.
    EXPECT_EQ(events, "");
    EXPECT_TRUE(board->GetHiddenWord(0)->IsStarBonus());
    EXPECT_FALSE(GameUtility::IsSavedHiddenWord(0, 0, "TASK"));
}

TEST_F(KeywordBoardTest, BonusStarsFillTheJarUntilTheLevelHasBeenCleared) {
    Load("PLATE", "TASK", MODE::BONUS_CHALLENGE);
    Find("TASK");
    test::RunFor(2.5f);
    EXPECT_EQ(board->CoinJarCount(), 2);
    EXPECT_EQ(events, "()");

    level->record().isClear = true;
    board->Load(*level, mode);
    Find("TASK");
    test::RunFor(2.5f);
    EXPECT_EQ(board->CoinJarCount(), 0);
}

TEST_F(KeywordBoardTest, AStarPaidIntoTheWalletIsCreditedAndSavedBeforeItsCoinFlies) {
    MarrowbyInstance store;
    store.Initialize();
    RegisterCoinTemplates();
    Load("PLATE", "TASK");
    const auto stars = board->GetHiddenWord(0)->GetStarLetters();
    ASSERT_EQ(stars.size(), 2u);
    const struct {
        void (HiddenWordLetter::*pay)(Vec3, Vec3, float, Action);
        int balance;
    } cases[] = {{&HiddenWordLetter::GetCoin, 5}, {&HiddenWordLetter::GetCoin2, 6}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        bool isLanded = false;
        ((*stars[i]).*cases[i].pay)({4, 8, 0}, {0, 2, 0}, 0, [&] { isLanded = true; });
        // Read from disk before the coin is given time to fly, so a credit that waited for the
        // landing would be missing. GetCoin adds 5 and GetCoin2 adds 1, hence 5, then 6.
        const auto stored = engine::PrefsFile(Application::DataFolder()).Load().at("wallet_inventory");
        EXPECT_TRUE(
            Strings::Contains(std::get<std::string>(stored), "\"coin\", " + std::to_string(cases[i].balance) + ","))
            << i;
        test::RunFor(3);
        EXPECT_TRUE(isLanded);
        EXPECT_EQ(Wallet::GetItemCount("coin"), cases[i].balance);
    }
}

TEST_F(KeywordBoardTest, ResettingEndsAllFlightsAndReturnsEverythingToThePool) {
    Load("A,B,C,D,E,F,G,H,I", "AXY", MODE::BONUS_CHALLENGE);
    // The three times cut the animation at different points. Each round has to end with an empty
    // jar and pool, and the missing ) below shows that a cut animation doesn't report its
    // completion.
    for (const float seconds : {0.3f, 0.9f, 1.3f}) {
        board->Load(*level, mode);
        Find("AXY");
        test::RunFor(seconds);
        board->ResetBoard();
        test::RunFor(3);
        EXPECT_EQ(board->CoinJarCount(), 0);
        EXPECT_TRUE(KSPool::GetUsingItems().empty()) << seconds;
    }
    EXPECT_EQ(events, "(((");
}

TEST_F(KeywordBoardTest, SavedFindsAreRestoredAtOnceOrNotAtAll) {
    Load("A,B,C,D,E,F,G,H,I", "AZ");
    // One unknown word voids the whole list, so saved finds are not restored in part.
    EXPECT_FALSE(board->GetKeywords({"A", "GONE"}));
    board->RecoveryMarkedKeyword("A", *board->GetKeywords({"A"})->front());
    EXPECT_EQ(Pages(), "IAZBCDEFGH A");
    EXPECT_TRUE(board->GetHiddenWord(0)->At(0)->IsOpen());
    EXPECT_FALSE(board->GetHiddenWord(0)->IsOpen());
    EXPECT_FALSE(Find("A"));
}

}  // namespace
