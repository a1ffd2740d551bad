#pragma once

#include "play/session/board_game.h"
#include "play/session/clear_ceremony.h"
#include "play/session/clear_record.h"
#include "play/session/item_payment.h"
#include "play/session/popup_params.h"
#include "play/session/test_play.h"
#include "play/tutorial/tutorial_runner.h"

class RewardVideoHandler;

// Base of the pop, classic, pro and smart controllers: the course of a package's level from its start, through pause,
// store and paid helps, to its clear and whatever comes next. What a drag finds is up to the mode.
class PackageGame : public BoardGame {
public:
    void RegisterEvent() override;
    // Takes a PlaySceneParam, or a TestPlayParam.
    void OnEnterScreen(const Param& param) override;
    // A level that does not exist is logged, and the player goes to the main screen.
    void StartGame(int packIdx, int lvIdx, GameUtility::MODE mode);
    void StartTestPlay(TestPlayParam test);
    void EndGame() override;

    void OnClickPuase();
    void OnClickStore();
    void OnClickRewardVideo();

    const LevelRef& Level() const { return level; }
    LetterGrid& Grid() const override { return *letterBoard; }
    std::vector<Data::Keyword> UnfoundWords() const override;
    bool IsCorrectInput(const Ray& ray) const override;

    Handle<RewardVideoHandler> rewardVideo;
    Handle<SquareBoard> letterBoard;
    Handle<PlayHud> uiManager;
    Handle<TutorialRunner> tutorialManager;

protected:
    // Where the mode's game leads.
    struct Routes {
        const char* clearPopup;
        const char* levelScreen = "LevelScene";
        const char* packageScreen = "PackageScene";
    };

    explicit PackageGame(Routes routes) : routes(routes) {}

    // The start

    virtual IWordBoard& WordBoard() const = 0;
    virtual std::string StageName() const = 0;
    virtual TutorialTargets TargetsForTutorial() const = 0;
    // The level is chosen, and nothing is loaded or restored yet.
    virtual void OnLevelStarting(const Data::Level&) {}
    // The finds of an earlier visit are back too.
    virtual void OnBoardsLoaded() {}
    // The buttons have their places: at the start, or a second later.
    virtual void OnButtonsFitted() = 0;

    // Play

    void OnEscape() override { OnClickPuase(); }
    void OnAnyPress(const Ray& ray) override;
    void StartMarking(const Selection& selection) override;
    void DragMarking(const Selection& selection) override;
    void JudgeMarking(const Selection& selection) final;
    void DropMarking() override { uiManager->marking->DropMarking(); }
    // Plays the find, or calls ProcessMarkingFail.
    virtual void MatchSelection(const Selection& selection) = 0;
    void ProcessMarkingFail();
    // Buttons rest and the clear waits from each raising of the one event to a raising of the other.
    void CountAnimationsBetween(Event<>& began, Event<>& ended);
    // A running drag ends unjudged, and the callback does not outlast the level.
    void QueuePopup(const std::string& name, Param param, std::function<void(const Param&)> onClose);

    // Helps

    // The button whose help can be had for a video, by a player who cannot pay for it.
    virtual ItemButton& VideoButton() const = 0;
    virtual bool IsAllowVideoAds() const = 0;
    virtual void GrantVideoReward() = 0;
    void Charge(const ItemPayment& payment);
    // Shakes the button, then opens the store.
    void AlertLackOfCoins(ItemButton& button);
    void RecheckVideo();

    // The end

    // Cleared, or left unfinished.
    virtual void OnStageEnded(bool /*isCleared*/) {}
    // Pays what the clear earns outright, in the save that stores the clear and what it completed; its popup only
    // flies it.
    virtual void PayForClear(ClearResult /*result*/) {}
    virtual void ShowClearPopup();
    virtual bool RewardsEveryThirdLevel() const { return false; }
    // The game has ended by then.
    virtual void OnClearOutcome(const Param& outcome, ClearResult result);
    virtual void LeaveClearedPackage(ClearResult result) = 0;
    // From the clear popup to that level of the package, or past the last one to the package screen.
    void ContinueWith(int lvIdx, GameUtility::MODE mode);
    // Logs the level as not cleared, and keeps its finds for the next visit.
    void LeaveUnfinished();

    // Only once a level has been started.
    const Data::Package& PackageData() const { return *Handle(level.FindPackage()); }
    const Data::Level& LevelData() const { return testPlay ? testPlay->level : *Handle(level.FindLevel()); }
    int FoundCount() const { return std::ssize(WordBoard().Found().CheckedKeywords()); }

    const Routes routes;
    LevelRef level;
    // The level took up the finds of an earlier visit.
    bool isResumed = false;
    // What the level's clear completed, stored with the clear.
    ClearResult clearResult;

private:
    void StartLevel(const Data::Level& data);
    void EndTestPlay();
    void LoadBoards(const Data::Level& data);
    void PlaceButtons();
    void OptimizeButtonSize();
    void PlayStart();
    bool TakesMenuButtons() const;
    void OnPauseClosed(const Param& outcome);
    void OpenStore();

    Routine CoProcessClear(Owner levelOwner);
    void ProcessClearInternal();
    void EndStage(bool isCleared);
    ClearCeremony Ceremony() const { return {gate.LevelOwner(), *letterBoard, WordBoard(), *uiManager}; }

    // Each ends one of the animations that events have announced.
    std::vector<Action> countedAnimations;
    std::optional<TestPlayParam> testPlay;
};
