/*
 * Runs tutorials on a built screen by reporting game events and letting frames pass, and checks
 * which cells and controls they admit at each step. A tutorial counts as done once its preference
 * key exists, so finishing has to write that key and cancelling or skipping must not.
 * tutorials->Report sends an event alone, while the fixture's Report and TapButton also run 2.5
 * seconds for the next phase to appear.
 */
#include <gtest/gtest.h>

#include "data/game_utility.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "play/tutorial/lessons.h"
#include "play/tutorial/page_placement.h"
#include "play/words/hidden_word_gauge.h"
#include "tutorial_screen.h"

using GameUtility::MODE;
using enum TutorialEvent;

namespace {

struct Tutorial : testing::Test, test::TutorialScreen {};

TEST_F(Tutorial, RunsOnItsLevelsUntilItIsDone) {
    BuildPop();
    const struct {
        LevelRef level;
        const char* key;
    } cases[] = {{{0, 0}, "Tutorial_0_0"},
                 {{0, 1}, "Tutorial_0_1"},
                 {{0, 4}, "Tutorial_0_4"},
                 {{7, 2, MODE::BONUS_CHALLENGE}, "Tutorial_Bonus"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(tutorials->IsTutorialLevel(c.level)) << c.key;
        // The stored value is 0, yet the tutorial is over: the key's presence decides, not its
        // value.
        Prefs::SetInt(c.key, 0);
        EXPECT_FALSE(tutorials->IsTutorialLevel(c.level)) << c.key;
    }
    for (const LevelRef& none : {LevelRef{0, 2}, LevelRef{1, 4}, LevelRef{0, 0, MODE::HARD_MODE}})
        EXPECT_FALSE(tutorials->IsTutorialLevel(none));
}

TEST_F(Tutorial, TheBasicOneTakesInputOnlyOnTheWordItShows) {
    BuildPop();
    Start({0, 0});
    EXPECT_TRUE(Takes({4, 0}));
    EXPECT_FALSE(Takes({5, 4}));
    EXPECT_FALSE(tutorials->Admits(TutorialControl::Hint));

    // Sent without running frames, to look at the gap between two phases, in which not even the
    // old word is accepted.
    tutorials->Report(KeywordFound);
    EXPECT_FALSE(Takes({4, 0}));
    test::RunFor(1);
    EXPECT_TRUE(Takes({5, 4}) && Takes({3, 2}));
    EXPECT_FALSE(Takes({0, 0}));

    Report(KeywordFound);
    EXPECT_FALSE(tutorials->IsTutorial());
    EXPECT_EQ(Prefs::GetInt("Tutorial_0_0"), 1);
    EXPECT_TRUE(Takes({0, 0}));
}

TEST_F(Tutorial, FollowsItsTargetsWhenTheWindowIsResized) {
    BuildPop();
    Start({0, 1});
    const Hole& hole = *tutorials->curtain->masks[0];
    const Vec2 before = hud->HintButtonPosition();

    Display::Resize(432, 1100);
    test::RunFor(0.1f);
    const Vec2 button = hud->HintButtonPosition();
    // Unless the button has really moved, the two checks below would pass on stale positions.
    ASSERT_GT(glm::distance(before, button), 1);
    EXPECT_LT(glm::distance(Vec2(hole.Position()), button), 0.01f);
    EXPECT_LT(glm::distance(tutorials->dashBound->renderer->WorldBounds().Center(), button), 0.01f);
    // Nothing is played again.
    EXPECT_EQ(tutorials->dashBound->Alpha(), 1);
    TapButton();
    EXPECT_FALSE(tutorials->IsTutorial());
}

TEST_F(Tutorial, AResizeBringsNoDismissedHandBack) {
    BuildPop();
    Start({0, 0});
    tutorials->pointer->Hide();
    Display::Resize(432, 1100);
    test::RunFor(1);
    EXPECT_FALSE(tutorials->pointer->IsActive());
    EXPECT_TRUE(Takes({4, 0}));
}

TEST_F(Tutorial, TheBonusOneShowsTheJarWhereItWillRest) {
    BuildPop();
    // The buttons are out while the tutorial takes its targets, so the hole has to be cut at the
    // place to which SetButtonIn brings the jar later.
    hud->SetButtonOut();
    Start({0, 0, MODE::BONUS_CHALLENGE});
    hud->SetButtonIn();
    EXPECT_LT(glm::distance(Vec2(tutorials->curtain->masks[0]->Position()), Vec2(keywords->coinJar->Position())), 0.1f);
}

TEST_F(Tutorial, ThoseThatNoLevelSchedulesRunToTheirEnd) {
    struct Manager final : TutorialRunner {
        TutorialSchedule Schedule() const override {
            return {{MODE::DEFAULT, 0, 0, TutorialHardBasic},
                    {MODE::DEFAULT, 0, 1, TutorialHiddenWord2},
                    {MODE::DEFAULT, 0, 4, TutorialScaleHint}};
        }
    };
    // AVOCADO has seven letters and fills the diagonal of the 7 by 7 board from (0, 0) to (6, 6).
    // The tiles are all X, so nothing here may depend on their letters.
    level.keywords = {{"AVOCADO", {0, 0, DIRECTION::SE}}, {"CAKE", {1, 0, DIRECTION::E}}};
    level.board = std::string(49, 'X');
    Build<PopMode::LetterBoard, PopMode::KeywordBoard, Manager>(PopMode::AddHud, kPopLayout, 7);

    Start({0, 0});
    EXPECT_TRUE(Takes({0, 0}) && Takes({6, 6}));
    Report(KeywordFound);
    Start({0, 1});
    TapButton();
    Start({0, 4});
    Report(HintTapped);
    EXPECT_TRUE(Takes({5, 4}));
    EXPECT_FALSE(Takes({4, 4}));
    tutorials->NextPhase();
    test::RunFor(3);
    for (const char* key : {"Tutorial_0_0", "Tutorial_0_1", "Tutorial_0_4"}) EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

TEST_F(Tutorial, UsingTheHintEndsItsTutorialAndNoButtonComesAfter) {
    BuildPop();
    Start({0, 1});
    tutorials->Cancel();
    tutorials->Init({0, 1}, tutorials->Targets());
    tutorials->OnEnterAction();
    EXPECT_TRUE(tutorials->Admits(TutorialControl::Hint));
    Report(HintTapped);
    EXPECT_TRUE(Prefs::HasKey("Tutorial_0_1"));
    EXPECT_FALSE(tutorials->button->IsActive());
}

TEST_F(Tutorial, NeitherADoubleTapNorAnEarlyLetterStrandsTheHiddenWordTutorial) {
    BuildPop();
    GameUtility::SaveHiddenWord(0, 4, "TASTE");
    int completions = 0;
    const auto subscription = PopMode::TutorialManager::OnCompleteTutorial.Subscribe([&] { ++completions; });
    Start({0, 4});
    // TASTE was saved before the start, yet the gauge isn't full here; the same save after the
    // tutorial's end fills it.
    EXPECT_FALSE(HiddenWordGauge::IsGaugeFull());

    // The second tap comes right after the first and must not skip phase 1, which waits for a
    // keyword.
    test::Tap(*tutorials->button);
    EXPECT_EQ(tutorials->PhaseIndex(), 1);
    TapButton();
    EXPECT_EQ(tutorials->PhaseIndex(), 1);
    EXPECT_TRUE(Takes({0, 2}));

    // The letters land before the phase that waits for them has had time to appear. Early events
    // have to count, or the tutorial would wait for good.
    for (const TutorialEvent event : {KeywordFound, LettersUncovered, LetterLanded, LetterLanded})
        tutorials->Report(event);
    test::RunFor(3);
    EXPECT_EQ(tutorials->PhaseIndex(), 3);
    TapButton();
    EXPECT_EQ(completions, 1);
    GameUtility::SaveHiddenWord(0, 4, "TASTE");
    EXPECT_TRUE(HiddenWordGauge::IsGaugeFull());
}

TEST_F(Tutorial, TheClassicHiddenWordLeadsToTheBookWithOrWithoutHelp) {
    BuildClassic();
    for (const bool needsHelp : {true, false}) {
        Start({0, 2});
        TapButton();
        Report(KeywordFound);
        Report(LetterLanded);
        TapButton();
        EXPECT_TRUE(Takes({0, 0}));
        EXPECT_FALSE(tutorials->Admits(TutorialControl::Pinwheel));
        // With help, the uncovered letters and one more keyword narrow the input to EGG, which
        // runs down from (3, 2), so (3, 3) is its first G. Both ways meet in phase 7.
        if (needsHelp) {
            Report(LettersUncovered);
            Report(LetterLanded);
            Report(KeywordFound);
            EXPECT_TRUE(Takes({3, 3}));
            EXPECT_FALSE(Takes({0, 0}));
        }
        Report(HiddenWordFound);
        EXPECT_FALSE(Takes({3, 3}));
        Report(HiddenWordCollected);
        EXPECT_EQ(tutorials->PhaseIndex(), 7);
        EXPECT_TRUE(tutorials->Admits(TutorialControl::Book) && tutorials->HoldsLevelClear());
        Report(BookClosed);
        EXPECT_FALSE(tutorials->HoldsLevelClear());
        EXPECT_EQ(HiddenWordGauge::MAX_GAUGE, 6);
    }
}

TEST_F(Tutorial, ACancelledOneStaysUndoneEvenInItsLastMoments) {
    BuildPop();
    for (const float seconds : {0.2f, 1.f, 2.f}) {
        Start({0, 0});
        EXPECT_TRUE(Takes({0, 0}));
        Report(KeywordFound);
        // Sent directly, so that Cancel falls 0.2, 1 or 2 seconds into the ending, before the key
        // is written. A key left by one round would also keep the tutorial from running in the
        // next.
        tutorials->Report(KeywordFound);
        test::RunFor(seconds);
        tutorials->Cancel();
        test::RunFor(3);
        EXPECT_TRUE(tutorials->IsTutorialLevel({0, 0})) << seconds;
    }
}

TEST_F(Tutorial, IsSkippedOnALevelWithoutItsWords) {
    BuildPop();
    // Edits the installed copy, since Build has already copied the level. WIN no longer starts at
    // (5, 4), so the tutorial logs one assert and steps aside without being marked done.
    Root::Data().packages[0].levels[0].keywords[1].location = {1, 1, DIRECTION::NW};
    Start({0, 0});
    EXPECT_FALSE(tutorials->IsTutorial());
    EXPECT_TRUE(Takes({2, 2}));
    EXPECT_TRUE(tutorials->IsTutorialLevel({0, 0}));
    EXPECT_EQ(test::Logged("[ASSERT]"), 1);
}

TEST(TutorialPage, KeepsClearOfWhatIsPointedAt) {
    const Rect room{{-5, -9}, {5, 8}};
    const Rect boxes[] = {{{0, 5}, {1, 7}}, {{0, 1}, {1, 4}}};
    // The page is 2 high and placed by its middle. A wish of 4 would cover a box, so it moves
    // below the lower one: -0.25 puts its top at 0.75, a quarter under the edge at 1. A wish of
    // -20 is held at -8, where the page touches the room's bottom at -9.
    EXPECT_FLOAT_EQ(PlacePage(2, -3, boxes, room), -3);
    EXPECT_FLOAT_EQ(PlacePage(2, 4, boxes, room), -0.25f);
    EXPECT_FLOAT_EQ(PlacePage(2, -20, boxes, room), -8);
}

}  // namespace
