#pragma once

#include "holiday/play/in_game_ui_manager.h"
#include "holiday/play/keyword_board.h"
#include "holiday/play/letter_board.h"
#include "holiday/play/mission_params.h"
#include "holiday/play/tutorial_manager.h"
#include "play/session/board_game.h"
#include "play/session/play_screen_handler.h"
#include "play/session/test_play.h"

namespace HolidayMode {

// Runs a daily mission: every word must be found before the board has scrolled away.
class GameManager final : public BoardGame {
public:
    // Takes a MissionParam, or a TestPlayParam.
    void OnEnterScreen(const Param& param) override;
    // A continued game scrolls the same board again, with its finds and without a count-in.
    void StartGame(int month, int lvIdx, bool isContinue);
    // Only sets the level up: no animation, count-in, tutorial or analytics.
    void StartGame(const Data::Level& level, bool isContinue);
    void EndGame(bool isContinue);
    void EndGame() override { EndGame(false); }

    void OnClickPause();

    LetterGrid& Grid() const override { return *letterBoard; }
    std::vector<Data::Keyword> UnfoundWords() const override { return keywordBoard->UnfoundWords(); }
    bool IsCorrectInput(const Ray& ray) const override;

    Handle<LetterBoard> letterBoard;
    Handle<KeywordBoard> keywordBoard;
    Handle<InGameUiManager> uiManager;
    Handle<TutorialManager> tutorialManager;

private:
    void PlayStart(bool isContinue);
    std::string StageName() const;
    void OnFrame() override;

    void StartMarking(const Selection& selection) override;
    void DragMarking(const Selection& selection) override;
    void JudgeMarking(const Selection& selection) override;
    void DropMarking() override { uiManager->lines->EraseCurrentMarkedLine(); }
    void ProcessMarkingSuccess(const Selection& selection, bool isReverse);
    void ProcessMarkingFail();

    void OnEscape() override { OnClickPause(); }
    void OnPauseClosed(const Param& outcome);

    void StartProcessClear();
    void EnterClearAnimation(bool isClear);
    void ShowClearPopup();
    void OnClearPopupClosed(const Param& outcome);
    void SaveMarkedKeywords() const;
    void ReturnToCalendar() const;

    MissionParam mission;
    std::optional<TestPlayParam> testPlay;
    Handle<const Data::Level> levelData;
    bool isStartCountProcess = true;
    bool isAlreadyClear = false;
};

// "HolidayPlayScene"
class HolidayPlaySceneHandler final : public PlayScreenHandler {};

}  // namespace HolidayMode
