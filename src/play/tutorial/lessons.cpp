/*
 * Builds the tutorials as data: each script lists phases with an input state, a function that
 * shows the phase, and the events that lead on. Nothing is shown while a script is built; the
 * lambdas copy their words and pages and run once ScriptedTutorial enters their phase. They may
 * run again for the same phase after a resize, so they have to bear repetition. The words and
 * cells listed in a script are checked against the level before it starts, so what a phase looks
 * up on the board belongs there too.
 */
#include "play/tutorial/lessons.h"

#include "data/game_utility.h"
#include "play/words/hidden_word_gauge.h"

using enum INPUT_STATE;
using enum TutorialControl;
using enum TutorialEvent;
using enum TutorialStage::Curtain;

namespace {

using Button = TutorialStage::Button;
using Controls = std::vector<TutorialControl>;

constexpr char kGotIt[] = "Got it!";
// Index of the ShowBook phase in the full lesson: HiddenWordOpening fills phases 0 to 3 and `rest`
// starts at 4, so its fourth entry is 7. A phase added or removed before it shifts this number.
constexpr int kOpenBookPhase = 7;

void ShowBlockWord(TutorialStage& stage, std::string_view word, Lessons::Block block, float frameInset) {
    stage.HoleOver(stage.Cells(block.leftTop, block.rightBottom).Widened(0.2f));
    stage.GreenFrameOver(stage.Run(word).Narrowed(frameInset));
    stage.ShowDrag(word);
}

void ShowHintButton(TutorialStage& stage, const TutorialStage::Box& hole) {
    stage.Targets().bringButtonsIn();
    stage.HoleOver(hole);
    stage.WhiteFrameOver(stage.Control(Hint).Widened(0.1f));
}

void ShowOpener(TutorialStage& stage, const Lessons::HiddenWords& words) {
    const auto run = stage.Run(words.opener);
    // The second row, the opener's letters and its entry are merged into one hole, so the board
    // between them shows as well. Cell (5, 1), used here, is for that reason among the script's
    // cells.
    if (words.showsWholeBoard)
        stage.HoleOver({stage.Cells({0, 1}, {5, 1})
                            .Widened({0.4f, 0})
                            .Enclosing()
                            .Joined(run.Enclosing())
                            .Joined(stage.Entry(words.opener).bound)});
    else
        stage.HoleOver(run.Widened(0.1f));
    stage.GreenFrameOver(run.Narrowed(0.1f));
    stage.ShowDrag(words.opener);
    stage.Tell(words.openerPage, FadingIn);
}

// The four phases up to the first uncovered letters.
TutorialScript HiddenWordOpening(const Lessons::HiddenWords& words, int firstPage, int uncoveredPage, Vec2 buttonAt) {
    const auto introduce = [=](TutorialStage& stage) {
        // It may have been collected in an earlier visit, and must be found again to fill the gauge.
        GameUtility::RemoveHiddenWord(stage.Level().packageIdx, stage.Level().levelIdx, words.hidden);
        // This is static and outlasts the phase; in the full lesson LeaveBook sets it back.
        HiddenWordGauge::MAX_GAUGE = HiddenWordGauge::kTutorialSize;
        stage.HoleOver(stage.Entry(words.hidden));
        stage.Tell(firstPage, AtOnce, Button{"Play", buttonAt});
    };
    const auto showUncovered = [=](TutorialStage& stage) {
        stage.HoleOver(stage.Entry(words.hidden).Widened({0.5f, 0}));
        stage.Tell(uncoveredPage, FadingIn, Button{kGotIt, buttonAt});
    };
    // Finding the opener moves phase 1 to 2 by CHECK_AND_NEXT. Phase 2 shows nothing and keeps
    // input locked until LetterLanded, so that phase 3 points at the entry with its letters in
    // place. With reportsComingPhase, PhaseIndex already gives the next number while the old
    // widgets are still hiding.
    return {.name = "Hidden",
            .phases = {{LOCK, introduce},
                       {CHECK_AND_NEXT, [=](TutorialStage& stage) { ShowOpener(stage, words); }},
                       {.input = LOCK, .reactions = {{LetterLanded}}},
                       {LOCK, showUncovered}},
            .words = {words.hidden, words.opener},
            .cells = words.showsWholeBoard ? std::vector<Point>{{5, 1}} : std::vector<Point>{},
            .reportsComingPhase = true};
}

// The 7 told here is a page number; that it equals kOpenBookPhase is a coincidence, and either can
// change alone.
void ShowBook(TutorialStage& stage) {
    stage.Targets().bounceBook(true);
    stage.HoleOver(stage.Band(Book, 1, 1.2f));
    stage.WhiteFrameOver(stage.Control(Book).Widened(0.1f));
    stage.Tell(7, FadingIn);
}

// The gauge and the book are put back before Complete, so that whatever follows the tutorial's end
// finds them in their usual state.
void LeaveBook(TutorialStage& stage) {
    HiddenWordGauge::MAX_GAUGE = HiddenWordGauge::kUsualSize;
    stage.Targets().bounceBook(false);
    stage.Complete();
}

}  // namespace

void Lessons::ShowStraightWord(TutorialStage& stage, std::string_view word) {
    stage.HoleOver(stage.Entry(word));
    stage.HoleOver(stage.Run(word).Widened(0.1f));
    stage.GreenFrameOver(stage.Run(word).Narrowed(0.1f));
    stage.ShowDrag(word);
}

TutorialScript Lessons::Basic(const BasicWords& words) {
    const auto straight = [=](TutorialStage& stage) {
        ShowStraightWord(stage, words.straight);
        stage.Tell(words.straightPage, AtOnce);
    };
    const auto diagonal = [=](TutorialStage& stage) {
        stage.HoleOver(stage.Entry(words.diagonal));
        ShowBlockWord(stage, words.diagonal, words.block, 0.5f);
        stage.Tell(1, FadingIn);
    };
    // Each found word leads on: with kTigerAndBear, TIGER moves phase 0 to 1 and BEAR moves 1 to
    // 2. BEAR's block from (1, 1) to (4, 4) is four cells each way, one for each letter, and both
    // corners must exist for the script to load.
    return {.name = "Basic",
            .phases = {{CHECK_AND_NEXT, straight},
                       {CHECK_AND_NEXT, diagonal},
                       {LOCK, [](TutorialStage& stage) { stage.Farewell(2, 1.1f); }}},
            .words = {words.straight, words.diagonal},
            .cells = {words.block.leftTop, words.block.rightBottom}};
}

// Within this namespace a bare `Hint` means this function, so the control has to be written as
// TutorialControl::Hint.
TutorialScript Lessons::Hint(Buttons buttons) {
    const auto show = [buttons](TutorialStage& stage) {
        const bool isBelow = buttons == Buttons::BelowBoard;
        ShowHintButton(stage, isBelow ? stage.Control(TutorialControl::Hint).Widened(0.25f)
                                      : stage.Band(TutorialControl::Hint, 0.9f, 1.25f));
        stage.Tell(8, AtOnce, Button{kGotIt, {0, isBelow ? -5.1f : 1.9f}});
    };
    // Neither reaction names a phase, so both lead to phase 1. There is none, and SetPhase takes
    // an index past the end as completion.
    return {.name = "Hint",
            .phases = {{LOCK, show, {{HintTapped}, {PinwheelTapped}}}},
            .admits = {TutorialControl::Hint, Pinwheel}};
}

// The words' block and blockPage are not used here, so the block's corners are not required of the
// level either.
TutorialScript Lessons::ShortHiddenWord(const HiddenWords& words) {
    TutorialScript script = HiddenWordOpening(words, 18, 19, {0, 0.7f});
    script.phases.push_back({FREE, &TutorialStage::Complete});
    return script;
}

TutorialScript Lessons::FullHiddenWord(const HiddenWords& words) {
    const auto showHidden = [=](TutorialStage& stage) {
        stage.HoleOver(stage.Entry(words.hidden).Widened({0.5f, 0}));
        ShowBlockWord(stage, words.hidden, words.block, 0.1f);
        stage.Tell(words.blockPage, FadingIn);
    };
    const TutorialReaction toBook{HiddenWordCollected, kOpenBookPhase};
    // These become phases 4 to 8. Uncovered letters lead from 4 to 5, and the landed letter to 6,
    // where the word is pointed out. Collecting the word jumps to 7 from any of 4, 5 and 6, so a
    // player who finds it early skips that help. Finding it in phase 4 locks input but keeps the
    // phase, so that the HiddenWordCollected that comes later still meets its reaction.
    const TutorialPhase rest[] = {
        // The player is on their own, until the hidden word or another of its letters turns up.
        {.input = FREE,
         .reactions = {{.to = HiddenWordFound, .onlyLocks = true}, {LettersUncovered}, toBook},
         .admits = Controls{TutorialControl::Hint, Book}},
        {.input = LOCK, .reactions = {{LetterLanded}, toBook}},
        {CHECK_ONLY, showHidden, {toBook}},
        {LOCK, ShowBook, {{BookClosed}}, Controls{Pinwheel, Book}},
        {LOCK, LeaveBook}};

    TutorialScript script = HiddenWordOpening(words, 3, 5, {0, -7});
    script.phases.insert(script.phases.end(), std::begin(rest), std::end(rest));
    // Added to the list, not assigned, since the opening may already have put (5, 1) there.
    script.cells.insert(script.cells.end(), {words.block.leftTop, words.block.rightBottom});
    // Collecting the hidden word may be what completes the level, and the book phases are still to
    // come at that point.
    script.holdsLevelClear = true;
    return script;
}

TutorialScript TutorialHiddenWord2() {
    const auto show = [](TutorialStage& stage) {
        stage.HoleOver(stage.Entry("CAKE"));
        stage.Tell(9, AtOnce, Button{kGotIt, {0, -7}});
    };
    return {.name = "Hidden2", .phases = {{LOCK, show}}, .words = {"CAKE"}};
}

TutorialScript TutorialBonusChallenge() {
    const auto show = [](TutorialStage& stage) {
        stage.HoleOver(stage.Band(Book, 0.95f, 1.5f).Widened({0.3f, 0}));
        stage.HoleOver(stage.KeywordCard());
        stage.Tell(10, AtOnce, Button{kGotIt, {0, -5.7f}});
    };
    return {.name = "Bonus", .phases = {{LOCK, show}}, .admits = {Hint, Pinwheel, Book}};
}

TutorialScript TutorialHardBasic() {
    // Static, so that the lambda can use it without a capture. Once the word is found, phase 1
    // does not exist and the tutorial completes.
    static constexpr char kWord[] = "AVOCADO";
    const auto show = [](TutorialStage& stage) {
        stage.HoleOver(stage.Entry(kWord));
        stage.HoleOver(stage.Run(kWord).Narrowed(0.3f));
        stage.GreenFrameOver(stage.Run(kWord).Narrowed(0.1f));
        stage.ShowDrag(kWord);
        stage.Tell(12, AtOnce);
    };
    return {
        .name = "BasicHard", .phases = {{CHECK_AND_NEXT, show}}, .words = {kWord}, .admits = {Hint, Pinwheel, Book}};
}

TutorialScript TutorialScaleHint() {
    static constexpr Point kCell{5, 4};
    const auto showButton = [](TutorialStage& stage) {
        ShowHintButton(stage, stage.Band(Hint, 0.9f, 1.25f));
        stage.Tell(8, AtOnce);
    };
    const auto showLetter = [](TutorialStage& stage) {
        stage.HoleOver(stage.Cells(kCell, kCell).Widened(0.1f));
        stage.GreenFrameOver(stage.Cells(kCell, kCell).Narrowed(0.1f));
        stage.Tell(13, FadingIn);
    };
    // The script itself admits no control, so Hint is open in phase 0 alone, through that phase's
    // own list. Tapping it leads to the letter, where a press counts within the green frame.
    return {.name = "ScaleHint",
            .phases = {{LOCK, showButton, {{HintTapped}}, Controls{Hint}},
                       {CHECK_AND_NEXT, showLetter},
                       {LOCK, [](TutorialStage& stage) { stage.Farewell(14, 1.4f); }}},
            .cells = {kCell}};
}

// The rows go after the mode's own, and the first match wins. kAny fits them to every package and
// level of their mode. The last `false` is what makes IsTutorialLevel refuse the hard row, while a
// runner that is initialised on such a level would still load it.
TutorialSchedule WithBonusAndHard(TutorialSchedule schedule) {
    constexpr int kAny = ScheduledTutorial::kAny;
    schedule.push_back({GameUtility::MODE::BONUS_CHALLENGE, kAny, kAny, TutorialBonusChallenge});
    schedule.push_back({GameUtility::MODE::HARD_MODE, kAny, kAny, TutorialHardBasic, nullptr, false});
    return schedule;
}
