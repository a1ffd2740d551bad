/*
 * Controls a level of the pro mode: it judges each dragged selection, proposes hints to an idle
 * player and runs the hint, the wand and the pinwheel. A selection is tried as a keyword first,
 * then as an extra word for the book. The wand is a small state machine, Resting, Choosing,
 * Opening and back, and while it is not resting it takes the presses and closes the other buttons.
 * Every item tap passes through TakesTap and reports to the tutorial before anything is paid.
 */
#include "modes/pro/play/game_manager.h"

#include "data/game_utility.h"
#include "data/menus/menu_infos.h"
#include "data/menus/screen_params.h"
#include "data/system_config.h"
#include "data/wallet/items.h"
#include "engine/time/clock.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "play/effects/held_effects.h"
#include "play/hud/clear_reward.h"
#include "play/session/stage_log.h"
#include "screens/popups/book/extra_words_popup_handler.h"
#include "ui/director/scene.h"
#include "ui/video/reward_video_handler.h"

namespace ProMode {
namespace {

constexpr ItemPayment kHintPayment{ItemId::kHint, SystemConfig::PMHintPrice, "USE_PMHINT"};
constexpr ItemPayment kWandPayment{ItemId::kWand, SystemConfig::PMWandPrice, "USE_PMWAND"};
constexpr ItemPayment kPinwheelPayment{ItemId::kPinwheel, SystemConfig::PMPinwheelPrice, "USE_PMPINWHEEL"};

}  // namespace

GameManager::GameManager()
    : PackageGame(
          {.clearPopup = "ClearProModePopup", .levelScreen = "PMLevelScene", .packageScreen = "PMPackageScene"}) {
    hasDragSound = false;
}

// The level's start and end

void GameManager::RegisterEvent() {
    PackageGame::RegisterEvent();
    // The two events must come in pairs, one start and one end for each found word, or the count
    // would not return to zero.
    CountAnimationsBetween(KeywordBoard::OnCheckSuccess, KeywordBoard::OnCompleteCheckAnimate);
}

void GameManager::OnEnterScreen(const Param& param) {
    const auto* chosen = param.As<PlaySceneParam>();
    // Without a PlaySceneParam both indices are -1, which stands for no chosen level.
    StartGame(chosen ? chosen->packIdx : -1, chosen ? chosen->levelIdx : -1, GameUtility::MODE::PRO_MODE);
}

void GameManager::OnLevelStarting(const Data::Level& data) {
    hintProposeInterval = HINT_PROPOSE_NORMAL_INTERVAL;
    GameUtility::LoadVocabulary(data);
}

std::string GameManager::StageName() const {
    return StageLog::StageName("004_PROMODE", 0, PackageData().display, level.levelIdx,
                               StageLog::AuthorOrUnknown(LevelData()));
}

TutorialTargets GameManager::TargetsForTutorial() const {
    TutorialTargets targets = TargetsOn(*letterBoard, Hud());
    // The tutorial asks by text, and a text that is not on the board gives no entry rather than an
    // empty one.
    targets.findEntry = [this](std::string_view text) -> std::optional<TutorialTargets::Entry> {
        const KeywordBase* entry = keywordBoard->GetKeyword(text);
        if (!entry) return std::nullopt;
        return {{entry->Word(), entry->GetRenderedBound()}};
    };
    // Only the wand is answered here. The earlier function is captured by value, because this
    // assignment replaces it and every other control still needs it.
    targets.controlBox = [this, otherBox = targets.controlBox](TutorialControl control) {
        return control == TutorialControl::Wand ? Hud().RestingBounds(*Hud().wand) : otherBox(control);
    };
    targets.refreshButtons = [this] {
        Hud().UpdateWandIcon();
        Hud().UpdatePinwheelIcon();
        Hud().UpdateHintIcon();
    };
    return targets;
}

void GameManager::EndGame() {
    // The level may end while the wand is choosing or opening; its state and sparks must not
    // outlast it.
    PutWandAway();
    PackageGame::EndGame();
}

void GameManager::PayForClear(ClearResult result) {
    if (result.isPackageClear) PayClearReward(uiManager->topBar, LOG_FROM::CLEAR_PRO_MODE, PackageData().reward);
}

void GameManager::LeaveClearedPackage(ClearResult result) {
    // The last package of a group is both a package clear and a group clear, and the group takes
    // precedence.
    const char* clearType = result.isGroupClear ? PackageSceneParam::kGroupClear : PackageSceneParam::kPackageClear;
    const Data::Package& package = PackageData();
    Scene::ChangeTo(routes.packageScreen,
                    PackageSceneParam{.clearType = clearType, .groupName = package.group, .packageName = package.name});
}

// Searching

void GameManager::OnFrame() {
    // During a tutorial or while the wand is in use the timer stands still; it is not reset, so
    // the wait goes on from where it stopped.
    if (!gate.IsLevelRunning() || tutorialManager->IsTutorial() || wand != Wand::Resting) return;
    Hud().proposer.InputTermTimer += Time::Delta();
    if (!Hud().proposer.IsDue(hintProposeInterval)) return;
    // Only the first proposal after a touch is heard.
    if (hintProposeInterval == HINT_PROPOSE_NORMAL_INTERVAL) KSSoundHelper::Play(Clips::kProposeHint);
    // From now on 2 seconds are enough instead of 5. The changed interval also marks the first
    // proposal as made, until a press or a new level sets it back.
    hintProposeInterval = HINT_PROPOSE_REPEAT_INTERVAL;
    Hud().ProposeUseHint();
}

void GameManager::OnAnyPress(const Ray& ray) {
    hintProposeInterval = HINT_PROPOSE_NORMAL_INTERVAL;
    PackageGame::OnAnyPress(ray);
}

void GameManager::MatchSelection(const Selection& selection) {
    if (const KeywordBase* entry = keywordBoard->CheckKeyword(selection.text, level.packageIdx, level.levelIdx))
        return ProcessMarkingSuccess(*entry, selection.tiles);

    Debugger::Verbose("--- Exword ? : {}", selection.text);
    // A text that belongs to the level can still be refused above. It must not reach the book as
    // an extra word, so this is asked before the dictionary.
    if (!keywordBoard->IsKeywordString(selection.text) && GameUtility::IsExtraWord(selection.text)) {
        Debugger::Verbose("--- ExWord!");
        ProcessMarkingExtraWord(selection);
    }
    // An extra word is a miss all the same.
    ProcessMarkingFail();
}

void GameManager::ProcessMarkingSuccess(const KeywordBase& entry, const Tiles& tiles) {
    letterBoard->CheckAndStopScaleHint(entry.Text());
    KSSoundHelper::Play(Clips::kRightAnswer);
    tutorialManager->Report(TutorialEvent::KeywordFound);
    Hud().ProcessMarkingSuccess(tiles, false, false);
}

void GameManager::ProcessMarkingExtraWord(const Selection& selection) {
    Debugger::Verbose("-------- ProcessMarkingExtraWord");
    if (GameUtility::IsSavedExtraWord(level.packageIdx, level.levelIdx, selection.text))
        return Debugger::Verbose("---- Duplicate!!");
    // Saved before the letters fly, so dragging the same word again during the flight already
    // counts as a duplicate.
    GameUtility::SaveExtraWord(level.packageIdx, level.levelIdx, selection.text);
    Hud().ProcessMarkingExtraWord(selection.tiles, false);
}

void GameManager::OnClickHiddenWordsBook() {
    // After the last word its popup would wait under the clear popup.
    if (!TakesTap(TutorialControl::Book) || !gate.TakesBoardInput()) return;
    if (ExtraWordsPopupHandler::IsGaugeFull()) return Hud().GainExtraWordsReward();
    // The gauge and the coins may both have changed while the popup was open, so they are drawn
    // again when it closes.
    QueuePopup("ExtraWordsPopup", ExtraWordsParam{level.packageIdx, level.levelIdx}, [this](const Param&) {
        Hud().CheckExtraWordsGauge();
        Hud().topBar->UpdateCoinCounter(true);
    });
}

// Items

bool GameManager::TakesTap(TutorialControl control) const {
    // A chosen wand closes every button, its own included: a second tap on the wand does not call
    // it off.
    return gate.TakesButtons() && wand == Wand::Resting && tutorialManager->Admits(control);
}

// The video stands in for coins, so it is offered only to a player who cannot pay for a hint.
bool GameManager::IsAllowVideoAds() const { return !kHintPayment.CanPay(); }

// The coins go at once, before the item does anything, so the callers first make sure that it has
// something to work on. With cheats enabled it agrees without charging.
bool GameManager::Buy(const ItemPayment& payment, ItemButton& button) {
    if (Profile::IsEnableCheat()) return true;
    const bool canPay = payment.CanPay();
    canPay ? Charge(payment) : AlertLackOfCoins(button);
    return canPay;
}

void GameManager::OnClickHint() {
    if (!TakesTap(TutorialControl::Hint)) return;
    tutorialManager->Report(TutorialEvent::HintTapped);
    if (kHintPayment.CanPay()) {
        // Here the charge follows the use: if no letter is left to open, UseBasicHint returns
        // false and the tap costs nothing.
        if (UseBasicHint()) Charge(kHintPayment);
    } else if (Hud().hint->IsActiveRewardVideoMark()) {
        // No one watches a video for a letter that is not there.
        keywordBoard->IsRemainHintPoint() ? OnClickRewardVideo() : Hud().hint->AnimateDisable();
    } else {
        AlertLackOfCoins(*Hud().hint);
    }
}

bool GameManager::UseBasicHint() {
    KeywordBase* entry = keywordBoard->GetHintKeyword();
    entry ? entry->AnimateOpenByHintItem() : Hud().hint->AnimateDisable();
    return entry != nullptr;
}

void GameManager::OnClickPinwheel() {
    if (!TakesTap(TutorialControl::Pinwheel)) return;
    tutorialManager->Report(TutorialEvent::PinwheelTapped);
    if (!letterBoard->IsRemainPureLetter()) return Hud().pinwheel->AnimateDisable();
    // Once the last word is found the board is done, and the coins would pay for nothing.
    if (!gate.TakesBoardInput()) return;
    if (Buy(kPinwheelPayment, *Hud().pinwheel)) letterBoard->UsePinwheel();
}

void GameManager::OnClickWand() {
    if (!TakesTap(TutorialControl::Wand)) return;
    tutorialManager->Report(TutorialEvent::WandTapped);
    if (!keywordBoard->IsRemainHintPoint()) return Hud().wand->AnimateDisable();
    if (!Buy(kWandPayment, *Hud().wand)) return;
    // A drag still under way is dropped before presses start to choose tiles for the wand.
    DropDrag();
    wand = Wand::Choosing;
    keywordBoard->SetActiveInputMode(true);
}

// While the wand is choosing, a press beside the tiles is swallowed and the choice stays open. The
// state is read again at the end, so the press that picks a tile is taken too.
bool GameManager::TakePress(const Ray& ray) {
    if (wand == Wand::Choosing) {
        const BoxCollider* hit = Raycast(ray);
        if (auto* tile = hit ? hit->Object().Get<KeywordLetterBase>() : nullptr) OpenWithWand(*tile);
    }
    return wand != Wand::Resting;
}

void GameManager::OpenWithWand(KeywordLetterBase& tile) {
    // Set before any animation starts, so that a second press cannot open another tile for the
    // same payment.
    wand = Wand::Opening;
    const Sequence opening = tile.AnimateOpenByWandItem();
    const Sequence leaving = keywordBoard->SetActiveInputMode(false);
    sparks = WandItemEffect::Create(Object());
    sparks->SetPosition(tile.Position() - Vec3(0, 0, 1));
    sparks->Play();
    // The wand rests only after the tile has opened and the board has left its input mode. Until
    // then TakesTap keeps the buttons closed.
    Sequence(gate.LevelOwner()).Append(opening).Append(leaving).Call([this] {
        PutWandAway();
        keywordBoard->AnimateRecoveryBlankColor();
    });
}

void GameManager::PutWandAway() {
    wand = Wand::Resting;
    // Both the end of the sequence and EndGame come here. The exchange empties the handle first,
    // so a second call finds nothing to destroy.
    if (const auto used = std::exchange(sparks, {})) used->Destroy();
}

}  // namespace ProMode
