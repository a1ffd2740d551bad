/*
 * Runs one daily mission from entering the screen to going back to the calendar. Entry picks a
 * level, fills the boards and the HUD, and plays the start. OnFrame then scrolls the letters while
 * judged markings cross words off, and whichever comes first, the last word or the end of the
 * scroll, leads to StartProcessClear. That stores the result before the closing animation, whose
 * popup either continues the same game or leaves. The gate's stage, isStartCountProcess and the
 * board's IsScrollPause decide together whether a frame or a button counts.
 */
#include "holiday/play/game_manager.h"

#include <fmt/format.h>

#include "data/menus/screen_params.h"
#include "engine/base/console.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/mission_setup.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "play/effects/play_effect.h"
#include "play/hud/clear_reward.h"
#include "play/session/popup_params.h"
#include "play/session/saved_finds.h"
#include "play/session/stage_log.h"

namespace HolidayMode {

// The start

void GameManager::OnEnterScreen(const Param& param) {
    // Cleared on each entry, because a leftover test level would replace the chosen mission and
    // switch off the tutorial, the log and the saving.
    testPlay.reset();
    if (const auto* test = param.As<TestPlayParam>()) testPlay = *test;
    const MissionParam chosen = param.As<MissionParam>() ? *param.As<MissionParam>() : MissionParam{};
    StartGame(chosen.month, chosen.levelIdx, false);
}

void GameManager::StartGame(int month, int lvIdx, bool isContinue) {
    mission = {month, lvIdx};
    const Data::Level* level = testPlay ? &testPlay->level : DailyMissions::FindLevel(month, lvIdx);
    // This leaves before the gate is started or a board is loaded, and the calendar opens a second
    // later.
    if (!level || level->keywords.empty()) {
        Debugger::Error("StartGame: month {} has no board for mission {}", month, lvIdx);
        Sequence(gate.LevelOwner()).Wait(1).Call([] { Scene::ChangeTo("HolidayCalendarScene", CalendarSceneParam{}); });
        return;
    }

    // The level goes first: the animations and the keyword count in the log read what it loads. A
    // continued game logs a new start as well, since StartProcessClear has already ended the last
    // one.
    StartGame(*level, isContinue);
    PlayStart(isContinue);
    if (!testPlay) StageLog::Start(StageName(), keywordBoard->KeywordCount());
}

void GameManager::StartGame(const Data::Level& level, bool isContinue) {
    levelData = &level;
    gate.Start();
    // Read before a win can change the record, so that StartProcessClear can still tell a first
    // win from a repeated one.
    isAlreadyClear = level.record().isClear;
    isStartCountProcess = false;
    uiManager->Init(level, isContinue);
    uiManager->SetActiveGiftBox(!isAlreadyClear);
    // A continued game keeps the letters and finds in place. The letters are rewound later, by the
    // board's start animation.
    if (isContinue) return;
    letterBoard->Load(level);
    keywordBoard->Load(level);
}

void GameManager::PlayStart(bool isContinue) {
    // Holds OnFrame back until the count-in's callback clears it. A continued game has no
    // count-in, so it must not wait for one.
    isStartCountProcess = !isContinue;
    const Sequence start = Sequence(gate.LevelOwner())
                               .Append(keywordBoard->PlayStartAnimation())
                               .Join(letterBoard->PlayStartAnimation())
                               .Append(uiManager->PlayStartAnimation());
    if (!isContinue) start.Append(uiManager->countAndStart->StartCount([this] { isStartCountProcess = false; }));
    // Past this point the first-time tutorial runs. The start is completed with its callbacks,
    // which clear isStartCountProcess and show the letters; without them OnFrame would go on
    // returning early.
    if (testPlay || tutorialManager->IsDoneTutorial(TutorialManager::kAnyMission))
        return tutorialManager->SetActive(false);

    // The tutorial's button stands in for the count-in.
    start.Complete(Callbacks::Run);
    tutorialManager->Init(TutorialManager::kAnyMission, {.letterBoard = letterBoard});
    tutorialManager->OnEnterAction();
}

std::string GameManager::StageName() const {
    // Counts from one: levelIdx 4 is logged as mission 5. It needs levelData, so the level must be
    // set before this is called.
    return fmt::format("002_HMISSION/000_MISSION/{0}@{1}", mission.levelIdx + 1, StageLog::AuthorOrUnknown(*levelData));
}

void GameManager::EndGame(bool isContinue) {
    DropDrag();
    tutorialManager->Cancel();
    gate.End();
    PlayEffect::CallOffAll();
    // The lines, letters and finds stay for a continued game, as its StartGame does not load them
    // again.
    if (isContinue) return;
    uiManager->lines->RemoveAllMarkedLine();
    letterBoard->ResetBoard();
    keywordBoard->ResetBoard();
}

void GameManager::OnFrame() {
    if (!gate.TakesBoardInput() || isStartCountProcess || tutorialManager->IsTutorial()) return;
    // A game over waits for the pause popup to close.
    if (letterBoard->IsScrollPause) return;
    // The frame that takes the last row out only scrolls and hides the letters. The next one finds
    // the end reached and finishes the game.
    if (!letterBoard->IsScrollEnd()) return letterBoard->ScrollUpdate(Time::Delta());
    Console::Info("--- Game Over!");
    StartProcessClear();
}

// Marking

bool GameManager::IsCorrectInput(const Ray& ray) const {
    if (tutorialManager->IsTutorial()) return false;
    // Along the window's edges the nearest tile may be one that is out of view.
    const Letter* tile = letterBoard->PickPressed(ray);
    return tile && letterBoard->Shows(*tile);
}

void GameManager::StartMarking(const Selection& selection) {
    // The same colour later strikes the word through, because the finds it is chosen by change
    // only when a word is matched.
    uiManager->lines->StartMarking(*selection.tiles.front(), keywordBoard->MarkingColor());
}

void GameManager::DragMarking(const Selection& selection) {
    uiManager->lines->DragMarking(*selection.tiles.back(), selection.direction);
}

void GameManager::JudgeMarking(const Selection& selection) {
    // A successful check also records the find, so the reversed text is tried only after the
    // forward one has failed. A palindrome therefore counts as read forwards.
    if (keywordBoard->CheckKeyword(selection.text))
        ProcessMarkingSuccess(selection, false);
    else if (keywordBoard->CheckReverseKeyword(selection.text))
        ProcessMarkingSuccess(selection, true);
    else
        ProcessMarkingFail();
    if (keywordBoard->IsClear()) StartProcessClear();
}

void GameManager::ProcessMarkingSuccess(const Selection& selection, bool isReverse) {
    KSSoundHelper::Play(Clips::kRightAnswer);
    uiManager->ProcessMarkingSuccess(selection, isReverse);
}

void GameManager::ProcessMarkingFail() {
    KSSoundHelper::Play(Clips::kWrongAnswer);
    uiManager->ProcessMarkingFail();
}

// Pause

void GameManager::OnClickPause() {
    // IsScrollPause is set until the popup is closed, so a second tap or escape cannot queue
    // another one.
    if (!gate.TakesButtons() || tutorialManager->IsTutorial() || letterBoard->IsScrollPause) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    DropDrag();
    letterBoard->IsScrollPause = true;
    Scene::QueuePopup("PausePopup", {},
                      WhileAlive(gate.LevelOwner(), [this](const Param& outcome) { OnPauseClosed(outcome); }));
}

void GameManager::OnPauseClosed(const Param& outcome) {
    // Any outcome but these two resumes the scroll. On leaving, the pause flag stays set and the
    // board stands still; the next Load clears it.
    if (!outcome.IsText(PauseOutcome::kLevel) && !outcome.IsText(PauseOutcome::kMain)) {
        letterBoard->IsScrollPause = false;
        return;
    }
    gate.Advance(PlayGate::Stage::Ended);
    if (testPlay) return Scene::ChangeTo(testPlay->returnScreen);
    StageLog::End(false, keywordBoard->CheckedKeywordCount());
    // Words found in an unfinished game are kept too.
    SaveMarkedKeywords();
    if (outcome.IsText(PauseOutcome::kLevel))
        ReturnToCalendar();
    else
        Scene::ChangeTo("MainScene");
}

// The end, with every word found or the board gone

void GameManager::StartProcessClear() {
    // Reached from JudgeMarking with the last word found, or from OnFrame with the board gone.
    // IsClear tells the two apart, and a test play skips both the saving and the log.
    DropDrag();
    gate.Advance(PlayGate::Stage::Clearing);
    const bool isClear = keywordBoard->IsClear();
    if (testPlay) return EnterClearAnimation(isClear);
    if (isClear) {
        // The won mission and the coins of a first win reach the store in one save; the popup only flies them.
        const Prefs::Batch oneSave;
        levelData->record().isClear = true;
        levelData->SaveContext();
        // The record is already marked as won here, so the test uses the state from the start of
        // the game. A repeated win pays nothing.
        if (!isAlreadyClear)
            PayClearReward(uiManager->topBar, LOG_FROM::CLEAR_BONUS_CHALLENGE,
                           DailyMissions::RewardForKeywordCount(keywordBoard->KeywordCount()));
        GameUtility::CheckHolidayMissionDayClearWithLevelIndex(mission.month, mission.levelIdx);
    }
    StageLog::End(isClear, keywordBoard->CheckedKeywordCount());
    EnterClearAnimation(isClear);
}

void GameManager::EnterClearAnimation(bool isClear) {
    // Letters are left to slide away only when the words were found before the scroll ended.
    // Otherwise an empty tween takes that place.
    Sequence(gate.LevelOwner())
        .Append(isClear && !letterBoard->IsScrollEnd() ? letterBoard->SlidingOutRemainLetters() : Tween())
        .Append(keywordBoard->SlidingOut())
        .Join(uiManager->SlidingOut())
        .Wait(0.1f)
        .Append(letterBoard->PlayClearAnimation())
        .Call([] { KSSoundHelper::Play(Clips::kLevelClear); })
        .Join(uiManager->PlayClearAnimation())
        .Call([this] { ShowClearPopup(); });
}

void GameManager::ShowClearPopup() {
    if (testPlay) return Scene::ChangeTo(testPlay->returnScreen);
    const MissionResultParam result{keywordBoard->CheckedKeywordCount(), keywordBoard->KeywordCount(), isAlreadyClear,
                                    uiManager};
    Scene::ShowPopup("ClearHolidayMissionPopup", result,
                     WhileAlive(gate.LevelOwner(), [this](const Param& outcome) { OnClearPopupClosed(outcome); }));
}

void GameManager::OnClearPopupClosed(const Param& outcome) {
    if (outcome.IsText(MissionOutcome::kContinue)) {
        // The old round is closed before the new one starts the gate again. The finds are not
        // stored on this path, but stay on the board for the next result.
        EndGame(true);
        return StartGame(mission.month, mission.levelIdx, true);
    }
    // Must come before EndGame, whose ResetBoard empties the list of found words.
    SaveMarkedKeywords();
    EndGame(false);
    ReturnToCalendar();
}

void GameManager::SaveMarkedKeywords() const {
    Console::Info(
        fmt::format("-------- SaveMarkedKEywords _ newMakredKeywords Count : {}", keywordBoard->CheckedKeywordCount()));
    ::SaveMarkedKeywords(*levelData, keywordBoard->CheckedKeywords());
}

void GameManager::ReturnToCalendar() const {
    // The calendar is given a day, not a level index, so it can open at the mission just played.
    const int day = GameUtility::ConvertHMLevelIndexToHMDay(mission.month, mission.levelIdx);
    Scene::ChangeTo("HolidayCalendarScene", CalendarSceneParam{mission.month, day});
}

}  // namespace HolidayMode
