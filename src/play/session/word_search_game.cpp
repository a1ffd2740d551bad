/*
 * Adds word matching, hidden words, paid helps and bonus levels to the course that PackageGame
 * lays down. A judged drag arrives in MatchSelection; a find is reported to the tutorial, may
 * enter the player's book and may send uncovered letters flying to their slots. The helps ask the
 * tutorial and the gate before the wallet, and charge only once the help has been given. Flights
 * are counted by the gate or tied to its level owner, so the clear waits for them or they lapse
 * with the level.
 */
#include "play/session/word_search_game.h"

#include "data/game_utility.h"
#include "data/menus/screen_params.h"
#include "data/overlay_queue.h"
#include "data/system_config.h"
#include "data/wallet/items.h"
#include "engine/time/clock.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "play/board/letter.h"
#include "play/effects/flying_letters.h"
#include "play/hud/clear_reward.h"
#include "play/session/book_milestones.h"
#include "ui/director/scene.h"

using GameUtility::MODE;

namespace {

constexpr ItemPayment kHintPayment{ItemId::kHint, SystemConfig::HintPrice, "USE_HINT"};
constexpr ItemPayment kPinwheelPayment{{}, SystemConfig::PinwheelPrice, "USE_PINWHEEL"};
constexpr float kScaleHintSize = 1.4f;
// A hidden word's stars jump before its letters leave for the book.
constexpr float kStarBonusDelay = 1.4f;

void QueueBookMilestone(bool isLevelOver) {
    Data::SaveData& save = GetSaveData();
    const int wordCount = std::ssize(save.CurrentHiddenWordsBook());
    if (!IsBookMilestone(wordCount, save.CurrentBookIndex())) return;
    // It stays false until OnLevelStarting sets it again; the milestone is queued either way.
    if (isLevelOver) OverlayQueue::available = false;
    OverlayQueue::Add("HiddenBonusOverlay", wordCount);
}

void UnlockFirstHardPackage() {
    const Data::Package* package = Root::Data().FindPackage(0, MODE::HARD_MODE);
    // Without such a package, or with one already unlocked, nothing is written.
    if (!package || !package->record().isLocked) return;
    package->record().isLocked = false;
    package->SaveContext();
}

}  // namespace

void WordSearchGame::RegisterEvent() {
    PackageGame::RegisterEvent();
    CountAnimationsBetween(keywordBoard->GetTraits().starsBegan, keywordBoard->GetTraits().starsEnded);
}

void WordSearchGame::OnLevelStarting(const Data::Level& data) {
    // Read at the start, because the clear sets isClear before PayForClear and the bonus popup
    // need to know whether this was the first time.
    isFirstClear = !data.record().isClear;
    OverlayQueue::available = true;
    // The exchange clears the flag and tells whether it was set, so the save is written only for
    // the first hard level played.
    if (level.IsHard() && std::exchange(GetSaveData().isFirstExtremeLevelPlay, false)) StoreSaveData();
}

void WordSearchGame::ShowHiddenWordNoti() {
    WordBook& book = *uiManager->book;
    // Without hidden words there is nothing to glow, so the gauge is checked at once instead of at
    // the end of the sequence.
    if (LevelData().hiddenWords.empty()) return book.CheckHiddenWordGauge();
    Sequence(gate.LevelOwner())
        .Wait(1)
        .Append(book.AnimateGlowOnHiddenWordBook())
        .Join(keywordBoard->AnimateGlowOnHiddenWords())
        .Call([this] { uiManager->book->CheckHiddenWordGauge(); });
}

void WordSearchGame::EndGame() {
    // The choice is ended first, while the board it animates has not been reset yet.
    EndScaleHintChoice();
    PackageGame::EndGame();
}

void WordSearchGame::OnFrame() {
    if (!gate.IsLevelRunning() || tutorialManager->IsTutorial()) return;
    if (!Scene::IsPopupOpen()) {
        OverlayQueue::Process();
        OnPlayTime(Time::Delta());
    }
    // An open popup holds back the overlays and the play time above, but this idle time runs on.
    uiManager->proposer.InputTermTimer += Time::Delta();
    if (uiManager->proposer.IsDue()) uiManager->ProposeUseHint();
}

// Finds

void WordSearchGame::MatchSelection(const Selection& selection) {
    const auto [packageIdx, levelIdx, mode] = level;
    // The forward reading is tried first, so a text that fits both ways counts as forward. For the
    // word CAT, a drag that reads TAC is found by the second check; its tiles are passed on in
    // drag order, with isReverse set to true.
    if (KeywordBase* entry = keywordBoard->CheckKeyword(selection.text, packageIdx, levelIdx, mode)) {
        letterBoard->CheckAndStopScaleHint(entry->Text());
        ProcessMarkingSuccess(*entry, selection.tiles, false);
    } else if (KeywordBase* reversed = keywordBoard->CheckReverseKeyword(selection.text, packageIdx, levelIdx, mode)) {
        ProcessMarkingSuccess(*reversed, selection.tiles, true);
    } else {
        ProcessMarkingFail();
    }
    // Once the last word is found, OnClickExtremeLevelNoticePlay would ignore a tap on the notice.
    if (keywordBoard->IsClear()) HideExtremeLevelNotice();
}

void WordSearchGame::ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse) {
    KSSoundHelper::Play(Clips::kRightAnswer);
    const auto* hidden = dynamic_cast<const HiddenWord*>(&matchedKeyword);
    tutorialManager->Report(hidden ? TutorialEvent::HiddenWordFound : TutorialEvent::KeywordFound);
    if (hidden && !keywordBoard->GetTraits().collectsHiddenWords) ProcessCollectHiddenWord(*hidden, tiles, isReverse);
    uiManager->ProcessMarkingSuccess(tiles, keywordBoard->IsShowPraise(), isReverse);

    // Works out what this find uncovers, so it has to come before the word is asked for its hidden
    // letters.
    keywordBoard->CalculateHiddenLetter(matchedKeyword);
    if (!matchedKeyword.HasHiddenLetter()) return;
    tutorialManager->Report(TutorialEvent::LettersUncovered);
    FlyHiddenLetters(matchedKeyword);
}

void WordSearchGame::FlyHiddenLetters(KeywordBase& found) {
    // The slot opens when the letter lands and not when the word is found. Tied to the level, a
    // letter still in the air when the level ends opens nothing.
    const auto land = WhileAlive(gate.LevelOwner(), [this](Data::HiddenLetter landed) {
        tutorialManager->Report(TutorialEvent::LetterLanded);
        keywordBoard->OpenHiddenLetter(landed);
    });
    for (const Data::HiddenLetter& uncovered : found.HiddenLetters()) {
        const Letter* tile = letterBoard->TileMeantFor(found.Location().CellOf(uncovered.letterIdx));
        const HiddenWordLetter* slot = keywordBoard->SlotOf(uncovered);
        // A letter without a tile or a slot is passed over, and the others still fly.
        if (!tile || !slot) continue;
        FindHiddenLetterEffect::Create(*tile, uncovered, letterBoard->Object())
            .Play(tile->Position(), slot->Position(), 0, land);
    }
}

void WordSearchGame::ProcessCollectHiddenWord(const HiddenWord& word, const Tiles& tiles, bool isReverse) {
    // A level in test play is in no package: its words stay out of the book.
    if (level.mode != MODE::DEFAULT || level.packageIdx < 0) return;
    if (GameUtility::IsSavedHiddenWord(level.packageIdx, level.levelIdx, word.Text())) return;
    // Saved before the flight, so the word is kept even if the level ends while its letters are in
    // the air. The check above keeps a word saved earlier from flying again.
    GameUtility::SaveHiddenWord(level.packageIdx, level.levelIdx, word.Text());

    const float delay = word.IsStarBonus() ? kStarBonusDelay : 0;
    // The whole flight, delay included, counts as an animation, so the clear waits for it. IsClear
    // is asked only on landing, since the player may find the last word in the meantime.
    uiManager->ProcessCollectHiddenWord(delay, tiles, isReverse, [this, endAnimation = gate.BeginAnimation()] {
        endAnimation();
        tutorialManager->Report(TutorialEvent::HiddenWordCollected);
        QueueBookMilestone(keywordBoard->IsClear());
    });
}

// Helps

void WordSearchGame::OnClickHint() {
    if (!tutorialManager->Admits(TutorialControl::Hint) || !TakesHelpButtons()) return;
    tutorialManager->Report(TutorialEvent::HintTapped);
    if (!kHintPayment.CanPay()) return AlertLackOfCoins(*uiManager->hint);
    UseBasicHint();
}

// Charges only when a tile has really shown the hint; a missing word or tile costs nothing. No
// word to hint at does not yet mean that no hint point is left, so that is asked separately before
// the button is shown as disabled.
void WordSearchGame::UseBasicHint() {
    KeywordBase* entry = keywordBoard->GetHintKeyword();
    if (!entry) {
        if (!keywordBoard->IsRemainHintPoint()) uiManager->hint->AnimateDisable();
        return;
    }
    if (Letter* tile = letterBoard->TileMeantFor(entry->GetHintPoint())) {
        tile->AnimateHint();
        Charge(kHintPayment);
    }
}

void WordSearchGame::OnClickPinwheel() {
    if (!tutorialManager->Admits(TutorialControl::Pinwheel) || !gate.TakesButtons()) return;
    tutorialManager->Report(TutorialEvent::PinwheelTapped);

    ItemButton& button = *uiManager->pinwheel;
    // Comes before the video and the payment, so neither is spent on a board without pure letters.
    if (!letterBoard->IsRemainPureLetter()) return button.AnimateDisable();
    if (Profile::IsEnableCheat()) return letterBoard->UsePinwheel();
    // Needs no stage check here, as OnClickRewardVideo makes its own.
    if (button.IsActiveRewardVideoMark()) return OnClickRewardVideo();
    // Once the last word is found the board is done, and the coins would pay for nothing.
    if (!gate.TakesBoardInput()) return;
    if (!kPinwheelPayment.CanPay()) return AlertLackOfCoins(button);
    letterBoard->UsePinwheel();
    Charge(kPinwheelPayment);
}

// A video only stands in for missing coins. When the wallet can pay the price again, the
// subscription in PackageGame::RegisterEvent takes the mark off the button.
bool WordSearchGame::IsAllowVideoAds() const { return !kPinwheelPayment.CanPay(); }

// Opens the choice of a letter: a running drag is dropped and an earlier scale hint stopped, since
// the next press is to pick a tile. The choice lasts until a letter is picked or the game ends.
// The callback may be empty.
void WordSearchGame::UseScaleHint(const Action& callback) {
    DropDrag();
    letterBoard->StopScaleHint();
    letterBoard->PlaySelectScaleHint();
    uiManager->hint->AnimateEnableScaleHint();
    isSelectScaleHintTargetProcess = true;
    if (callback) callback();
    RecheckVideo();
}

// During the choice a press counts as taken even when it hits no tile, and the choice then stays
// open.
bool WordSearchGame::TakePress(const Ray& ray) {
    if (!isSelectScaleHintTargetProcess) return false;
    if (const Letter* tile = letterBoard->PickPressed(ray)) ChooseScaleHintLetter(*tile);
    return true;
}

void WordSearchGame::ChooseScaleHintLetter(const Letter& tile) {
    // Stops the choice's own animation before the picked letter is scaled on the same board.
    EndScaleHintChoice();
    letterBoard->PlayScaleHint(tile.Text(), kScaleHintSize);
}

void WordSearchGame::EndScaleHintChoice() {
    // EndGame calls this whether or not a choice is open; the exchange makes it do nothing in the
    // second case.
    if (!std::exchange(isSelectScaleHintTargetProcess, false)) return;
    letterBoard->StopSelectScaleHint();
    uiManager->hint->StopEnableScaleHintAnimation();
}

// The book and the notice

void WordSearchGame::OnClickHiddenWordsBook() {
    if (tutorialManager->Admits(TutorialControl::Book)) OpenBook(BookPage::kGauge);
}

void WordSearchGame::ShowHiddenWordsPopup() { OpenBook(BookPage::kBook); }

void WordSearchGame::OpenBook(int page) {
    // After the last word it would wait under the clear popup, unless a tutorial holds the clear to show it.
    if (!TakesHelpButtons() || (!gate.TakesBoardInput() && !tutorialManager->HoldsLevelClear())) return;
    QueuePopup("HiddenWordsPopup", page, [this](const Param&) {
        uiManager->book->CheckHiddenWordGauge();
        uiManager->topBar->UpdateCoinCounter(true);
        tutorialManager->Report(TutorialEvent::BookClosed);
    });
}

void WordSearchGame::OnClickExtremeLevelNoticePlay() {
    if (!gate.TakesBoardInput()) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    HideExtremeLevelNotice();
    UnlockFirstHardPackage();
    // Has to come before StartGame replaces `level`, because the finds and the log entry belong to
    // the level being left.
    LeaveUnfinished();
    StartGame(0, 0, MODE::HARD_MODE);
}

void WordSearchGame::HideExtremeLevelNotice() {
    if (extremeLevelNotice->IsOpen()) extremeLevelNotice->StopAnimation();
}

// After the clear

void WordSearchGame::ShowClearPopup() {
    if (level.IsBonus())
        ShowClearBonusChallengePopup();
    else
        PackageGame::ShowClearPopup();
}

// Called after isClear has been set, so the first clear is judged by isFirstClear and not by the
// record. A first clear with a jar count of 3 pays 3 times BonusChallengeRewardUnit.
void WordSearchGame::PayForClear(ClearResult result) {
    // A bonus level pays its coin jar the first time it is cleared, and a package its reward.
    if (level.IsBonus() && isFirstClear)
        PayClearReward(uiManager->topBar, LOG_FROM::CLEAR_BONUS_CHALLENGE,
                       keywordBoard->CoinJarCount() * SystemConfig::BonusChallengeRewardUnit);
    else if (result.isPackageClear)
        PayClearReward(uiManager->topBar, LOG_FROM::STAGE_CLEAR, PackageClearReward());
}

void WordSearchGame::ShowClearBonusChallengePopup() {
    const std::vector<int>& places = PackageData().bonusInsertIndex;
    const bool hasPlace = Debugger::Assert(level.levelIdx < std::ssize(places), "levelIdx is out of range");
    // The entry is the index of the normal level to go on with: for places {5, 10}, bonus level 1
    // leads to level index 10. Without an entry, -1 finds no level and ContinueWith goes to the
    // package screen.
    const int following = hasPlace ? places[level.levelIdx] : -1;

    const ClearBonusChallengeParam param{keywordBoard->CoinJarCount(), !isFirstClear, uiManager->topBar};
    Scene::ShowPopup("ClearBonusChallengePopup", param,
                     WhileAlive(gate.LevelOwner(), [this, following](const Param& outcome) {
                         EndGame();
                         if (outcome.IsText(ClearOutcome::kNext)) ContinueWith(following, MODE::DEFAULT);
                     }));
}

void WordSearchGame::OnClearOutcome(const Param& outcome, ClearResult result) {
    // The bonus level is looked up by the level that would come next: after level index 4 the
    // lookup asks for 5.
    if (outcome.IsText(ClearOutcome::kBonus))
        ContinueWith(PackageData().ConvLevelIndexToBonusIndex(level.levelIdx + 1), MODE::BONUS_CHALLENGE);
    else
        PackageGame::OnClearOutcome(outcome, result);
}

void WordSearchGame::LeaveClearedPackage(ClearResult result) {
    const Data::Package& package = PackageData();
    const int nextPackage = level.packageIdx + 1;
    // A completed group goes first, even when another package follows. Otherwise package index 2
    // leads to index 3 of the same mode, or to the main screen if there is none.
    if (result.isGroupClear)
        Scene::ChangeTo(routes.packageScreen,
                        PackageSceneParam{.clearType = PackageSceneParam::kGroupClear, .groupName = package.group});
    else if (Root::Data().FindPackage(nextPackage, level.mode))
        Scene::ChangeTo(routes.levelScreen, LevelSceneParam{package.isHard, nextPackage});
    else
        Scene::ChangeTo("MainScene");
}
