/*
 * Takes one level of a package from its start to the screen that follows it. A packaged level and
 * a test play enter differently but meet in StartLevel, which opens the gate, loads the boards,
 * takes up saved finds and places the buttons. From then on the gate's stage decides which input
 * counts: the last find moves it on, a routine waits for animations and the tutorial, and the
 * clear is then stored, paid and celebrated. Delayed calls and popup callbacks are tied to the
 * gate's level owner, which EndGame renews, so they do not reach into the next level.
 */
#include "play/session/package_game.h"

#include "data/levels/data_container.h"
#include "data/menus/menu_infos.h"
#include "data/menus/screen_params.h"
#include "data/visual_config.h"
#include "data/wallet/wallet.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "play/board/letter.h"
#include "play/session/button_fit.h"
#include "play/session/reward_video.h"
#include "play/session/saved_finds.h"
#include "play/session/stage_log.h"
#include "ui/director/scene.h"

using GameUtility::MODE;

void PackageGame::RegisterEvent() {
    BoardGame::RegisterEvent();
    registered += rewardVideo->OnChangeActiveCallback.Subscribe(
        [this](bool isActive) { VideoButton().SetRewardVideoMark(isActive); });
    registered += rewardVideo->OnShowVideoSuccessCallback.Subscribe([this](const Action& checkVideoAdsAfterSuccess) {
        VideoButton().ForceHideRewardVideoMark();
        GrantVideoReward();
        checkVideoAdsAfterSuccess();
    });
    registered += rewardVideo->OnShowVideoFailCallback.Subscribe(ReportVideoFailure);
    // A button that would take coins must not promise a video.
    registered += Wallet::itemChangedCallback.Subscribe([this](const InventoryItem&, int) {
        if (!IsAllowVideoAds()) VideoButton().ForceHideRewardVideoMark();
    });
    // Evaluated at each call, so the answer follows the mode's rule at that moment and not the
    // state at registration.
    rewardVideo->IsAllowVideoAds = [this] { return IsAllowVideoAds(); };
}

// The start

void PackageGame::OnEnterScreen(const Param& param) {
    if (const auto* test = param.As<TestPlayParam>()) return StartTestPlay(*test);
    const auto* given = param.As<PlaySceneParam>();
    // Without a PlaySceneParam the package index -1 names no level, so StartGame takes its error
    // path to the main screen.
    const PlaySceneParam chosen = given ? *given : PlaySceneParam{.packIdx = -1};
    StartGame(chosen.packIdx, chosen.levelIdx, chosen.mode);
}

void PackageGame::StartGame(int packIdx, int lvIdx, MODE mode) {
    // The old level is wound up while `level` and `testPlay` still describe it. This also leaves
    // the gate at Ended, so if the new level is missing, no board input is taken during the wait
    // for the main screen.
    EndGame();
    testPlay.reset();
    level = {packIdx, lvIdx, mode};
    const Data::Level* data = level.FindLevel();
    if (!data) {
        Debugger::Error("StartGame: there is no level {}/{} in {}", packIdx, lvIdx, GameUtility::NameOf(mode));
        Sequence(gate.LevelOwner()).Wait(1).Call([] { Scene::ChangeTo("MainScene"); });
        return;
    }

    StartLevel(*data);
    // Logged after loading, because the word count is read from the filled word board.
    StageLog::Start(StageName(), std::ssize(WordBoard().Words()));
    StageLog::LogAttributionLevel(level);
}

void PackageGame::StartTestPlay(TestPlayParam test) {
    EndGame();
    // Both indices stay -1, so LevelData() has to answer from testPlay.
    level = {.mode = test.mode};
    // The parameter moves into the member before the start, since LevelData() hands out references
    // to its level for the whole play.
    testPlay = std::move(test);
    StartLevel(testPlay->level);
    // Replaces the label that LoadBoards has set from a reference without a package.
    uiManager->SetLevelInfoLabel("Test Play", testPlay->level, level.mode);
}

void PackageGame::EndTestPlay() {
    // Ended stops board input and buttons while the screen changes. testPlay stays set, so its
    // returnScreen can still be read.
    gate.Advance(PlayGate::Stage::Ended);
    Scene::ChangeTo(testPlay->returnScreen);
}

// Shared by packaged levels and test plays. The gate starts first, so that everything after it can
// tie its animations and delays to the new level's owner.
void PackageGame::StartLevel(const Data::Level& data) {
    gate.Start();
    clearResult = {};
    OnLevelStarting(data);
    LoadBoards(data);
    OnBoardsLoaded();
    rewardVideo->CheckVideoAds();
    PlaceButtons();
    PlayStart();
}

// The order matters: the pure letters are worked out from the loaded tiles and the loaded words
// together, and saved finds need both boards before they can be marked and drawn.
void PackageGame::LoadBoards(const Data::Level& data) {
    uiManager->Init(data.size, level.mode);
    uiManager->SetLevelInfoLabel(level);
    letterBoard->Load(data);
    WordBoard().Load(data, level.mode);
    letterBoard->CheckAndSavePureLetter(WordBoard().Words());
    isResumed = LoadMarkedKeywords(data, WordBoard(), *letterBoard, *uiManager->marking->lines);
}

void PackageGame::PlaceButtons() {
    if (ButtonFit::IsDue()) {
        uiManager->SetButtonOut();
        Sequence(gate.LevelOwner()).Wait(ButtonFit::kDelay).Call([this] { OptimizeButtonSize(); });
    } else {
        // Another mode's screen may have done the fitting while these were out.
        uiManager->SetButtonIn();
        OnButtonsFitted();
    }
}

// Comes after a delay, when the clear may already be running. The fitting is then skipped without
// reaching MarkDone.
void PackageGame::OptimizeButtonSize() {
    if (gate.IsClearProcess()) return;
    uiManager->OptimizeButtonSize();
    OnButtonsFitted();
    ButtonFit::MarkDone();
    uiManager->SlidingInButtons();
}

void PackageGame::PlayStart() {
    const Sequence start = Sequence(gate.LevelOwner())
                               .Append(letterBoard->PlayStartAnimation())
                               .Append(uiManager->PlayStartAnimation())
                               .Append(WordBoard().PlayStartAnimation());
    // A test play runs no tutorial, whatever its level reference says. Here the start animations
    // simply play on.
    if (testPlay || !tutorialManager->IsTutorialLevel(level)) return tutorialManager->SetActive(false);

    // A tutorial measures things where they come to rest.
    start.Complete(Callbacks::Run);
    tutorialManager->Init(level, TargetsForTutorial());
    tutorialManager->OnEnterAction();
}

// Runs on leaving and again before each start, so it has to cope with a level that has already
// ended: after a clear popup it is called by the popup's callback and once more by StartGame. The
// closures in countedAnimations do nothing once gate.End() has renewed the owner, so they are just
// dropped.
void PackageGame::EndGame() {
    DropDrag();
    if (tutorialManager->IsTutorial()) tutorialManager->Cancel();
    gate.End();
    countedAnimations.clear();
    uiManager->EndGame();
    letterBoard->StopScaleHint();
    letterBoard->ResetBoard();
    WordBoard().ResetBoard();
}

// Marking

std::vector<Data::Keyword> PackageGame::UnfoundWords() const {
    return WordBoard().Found().Unfound(WordBoard().Words());
}

bool PackageGame::IsCorrectInput(const Ray& ray) const { return tutorialManager->IsCorrectInput(ray); }

void PackageGame::OnAnyPress(const Ray& ray) {
    // Restarts the idle time after which a hint is proposed.
    uiManager->proposer.InputTermTimer = 0;
    tutorialManager->AdmitsPress(ray);
}

void PackageGame::StartMarking(const Selection& selection) {
    const VisualConfig& visuals = VisualConfig::Instance();
    // LoadMarkedKeywords takes its colours from the same index, so restored lines and new ones
    // follow one sequence.
    const int color = WordBoard().Found().GetMarkingColorIndex();
    uiManager->marking->StartMarking(*selection.tiles.front(), visuals.MarkingColor(color),
                                     visuals.MarkingFeedbackColor(color));
}

void PackageGame::DragMarking(const Selection& selection) {
    uiManager->marking->DragMarking(*selection.tiles.back(), selection.direction, selection.text);
}

// MatchSelection records the find, so IsClear can only be asked after it. Leaving the Playing
// stage shuts out further drags at once, while the clear itself waits in the routine for the
// animations that this last find has begun.
void PackageGame::JudgeMarking(const Selection& selection) {
    MatchSelection(selection);
    if (!WordBoard().Found().IsClear()) return;
    letterBoard->StopScaleHint();
    gate.Advance(PlayGate::Stage::LastWordFound);
    StartRoutine(CoProcessClear(gate.LevelOwner()));
}

void PackageGame::ProcessMarkingFail() {
    KSSoundHelper::Play(Clips::kWrongAnswer);
    uiManager->ProcessMarkingFail();
}

void PackageGame::CountAnimationsBetween(Event<>& began, Event<>& ended) {
    registered += began.Subscribe([this] { countedAnimations.push_back(gate.BeginAnimation()); });
    registered += ended.Subscribe([this] {
        // An ending without a beginning is ignored. Which closure is called makes no difference,
        // as each lowers the count by one: two beginnings and one ending leave one animation
        // running.
        if (countedAnimations.empty()) return;
        countedAnimations.back()();
        countedAnimations.pop_back();
    });
}

// Pause, store and helps

bool PackageGame::TakesMenuButtons() const {
    // TakesButtons alone still holds between the last find and the clear, so the board input is
    // asked for as well.
    return gate.TakesBoardInput() && gate.TakesButtons() && !tutorialManager->IsTutorial();
}

void PackageGame::QueuePopup(const std::string& name, Param param, std::function<void(const Param&)> onClose) {
    DropDrag();
    Scene::QueuePopup(name, std::move(param), WhileAlive(gate.LevelOwner(), std::move(onClose)));
}

void PackageGame::OnClickPuase() {
    if (!TakesMenuButtons()) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    QueuePopup("PausePopup", {}, [this](const Param& outcome) { OnPauseClosed(outcome); });
}

// With an outcome other than these two the stage stays as it is and play goes on. A test play
// answers both by returning to the screen that sent it.
void PackageGame::OnPauseClosed(const Param& outcome) {
    if (testPlay) {
        if (outcome.IsText(PauseOutcome::kLevel) || outcome.IsText(PauseOutcome::kMain)) EndTestPlay();
    } else if (outcome.IsText(PauseOutcome::kLevel)) {
        LeaveUnfinished();
        Scene::ChangeTo(routes.levelScreen, LevelSceneParam{PackageData().isHard, level.packageIdx});
    } else if (outcome.IsText(PauseOutcome::kMain)) {
        LeaveUnfinished();
        Scene::ChangeTo("MainScene");
    }
}

// Needs `level` to be the level that is left, so it must come before a StartGame. A tutorial
// level's finds are not kept, so it starts over the next time.
void PackageGame::LeaveUnfinished() {
    gate.Advance(PlayGate::Stage::Ended);
    EndStage(false);
    if (!tutorialManager->IsTutorialLevel(level))
        SaveMarkedKeywords(LevelData(), WordBoard().Found().CheckedKeywords());
}

void PackageGame::OnClickStore() {
    if (!TakesMenuButtons()) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    OpenStore();
}

void PackageGame::OpenStore() {
    // The outcome is ignored: both displays are refreshed on closing, whatever the player did in
    // the store.
    QueuePopup("StorePopup", {}, [this](const Param&) {
        uiManager->topBar->UpdateCoinCounter(false);
        uiManager->UpdateHintIcon();
    });
}

void PackageGame::AlertLackOfCoins(ItemButton& button) {
    KSSoundHelper::Play(Clips::kButtonTap);
    // The shake counts as a running animation, so buttons rest and the clear waits until its
    // callback ends it.
    button.AlertLackCoin([this, endAnimation = gate.BeginAnimation()] {
        endAnimation();
        // The player may have found the last word meanwhile.
        if (gate.TakesBoardInput()) OpenStore();
    });
}

// The payment comes first, so that the counter, the icon and the video check all see the wallet
// after it. This very payment may be what leaves the player unable to afford the next help.
void PackageGame::Charge(const ItemPayment& payment) {
    payment.Charge();
    uiManager->topBar->UpdateCoinCounter(true);
    uiManager->UpdateHintIcon();
    RecheckVideo();
}

void PackageGame::RecheckVideo() {
    if (IsAllowVideoAds()) rewardVideo->CheckVideoAds();
}

// Once the last word is found the level offers no video: its notice or failure would land under the clear popup.
void PackageGame::OnClickRewardVideo() {
    if (!gate.TakesBoardInput()) return;
    ShowRewardVideo(*rewardVideo, VideoGuideType::HINT);
}

// The clear

Routine PackageGame::CoProcessClear(Owner levelOwner) {
    while (gate.IsAnimateProcess() || tutorialManager->HoldsLevelClear()) {
        co_await NextFrame{};
        // Tested before the loop reads the gate again. If the level was ended or replaced during
        // the frame, the gate speaks for another level, which must not be advanced to its clear.
        if (!levelOwner.IsAlive()) co_return;
    }
    ProcessClearInternal();
}

void PackageGame::ProcessClearInternal() {
    gate.Advance(PlayGate::Stage::Clearing);
    // Returns ahead of the record, the log and the payment, so a test play touches none of them.
    if (testPlay) return Ceremony().EnterClearAnimation(false, [this] { EndTestPlay(); });
    {
        // The clear, what it completed and the reward it earns outright reach the store in one save.
        const Prefs::Batch oneSave;
        LevelData().record().isClear = true;
        LevelData().SaveContext();
        // A bonus level does not count towards its package, so it records no progress there.
        clearResult = level.IsBonus() ? ClearResult{} : RecordPackageProgress(level);
        PayForClear(clearResult);
    }
    // Outside the block, so the batch has closed before the end is logged and the mode is told.
    EndStage(true);
    Ceremony().EnterClearAnimation(level.IsBonus() || clearResult.isPackageClear, [this] { ShowClearPopup(); });
}

void PackageGame::EndStage(bool isCleared) {
    StageLog::End(isCleared, FoundCount());
    OnStageEnded(isCleared);
}

void PackageGame::ShowClearPopup() {
    const bool hasReward = RewardsEveryThirdLevel() && EarnsRewardOnTheWay(level);
    // Captured by value for the callback, because StartLevel resets the member for the next level.
    const ClearResult result = clearResult;
    // A completed package outranks a reward on the way: when both hold, the popup shows PACKAGE.
    const ClearType type = result.isPackageClear ? ClearType::PACKAGE
                           : hasReward           ? ClearType::BONUS
                                                 : ClearType::NORMAL;
    const ClearPopupParam param{type, level.packageIdx, level.levelIdx, level.IsHard(), uiManager->topBar};
    // The game ends before the outcome is handled, so the leave animation begun there belongs to
    // the renewed owner and not to the one just ended.
    Scene::ShowPopup(routes.clearPopup, param, WhileAlive(gate.LevelOwner(), [this, result](const Param& outcome) {
                         EndGame();
                         OnClearOutcome(outcome, result);
                     }));
}

// EndGame leaves `level` untouched, so after level index 4 the outcome kNext asks for index 5.
// Other outcomes than these two start nothing here.
void PackageGame::OnClearOutcome(const Param& outcome, ClearResult result) {
    if (outcome.IsText(ClearOutcome::kNext))
        ContinueWith(level.levelIdx + 1, level.mode);
    else if (outcome.IsText(ClearOutcome::kPackageClear))
        Ceremony().LeaveClearAnimation(true, [this, result] { LeaveClearedPackage(result); });
}

// The index may name no level, such as one past the last or -1. That is the regular way to the
// package screen and not an error.
void PackageGame::ContinueWith(int lvIdx, MODE mode) {
    const LevelRef next{level.packageIdx, lvIdx, mode};
    if (next.FindLevel()) {
        uiManager->SetHiddenWordBookOrCoinJar(mode);
        Ceremony().LeaveClearAnimation(false, [this, next] { StartGame(next.packageIdx, next.levelIdx, next.mode); });
    } else {
        Ceremony().LeaveClearAnimation(
            true, [this] { Scene::ChangeTo(routes.packageScreen, PackageSceneParam{.isHard = PackageData().isHard}); });
    }
}
