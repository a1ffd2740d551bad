/*
 * Extends the common play display with the description of the level, the locks of the wand and the
 * pinwheel, and the gauge of extra words. The gauge is drawn from the save data each time, so
 * whoever changes the count calls CheckExtraWordsGauge afterwards.
 */
#include "modes/pro/play/in_game_ui_manager.h"

#include <fmt/format.h>

#include "data/levels/data_container.h"
#include "data/system_config.h"

namespace ProMode {
namespace {

constexpr int kCoinUnit = 5;

}  // namespace

void InGameUiManager::Init(int boardSize, GameUtility::MODE mode) {
    PlayHud::Init(boardSize, mode);
    UpdateWandIcon();
    UpdatePinwheelIcon();
    ShowExtraWordsCount();
}

// Inserted at 0, the description shrinks along with the slide instead of after it.
Sequence InGameUiManager::SlidingOut() { return PlayHud::SlidingOut().Insert(0, marking->ShrinkDescription()); }

void InGameUiManager::ShowTopic(const Data::Level& level, GameUtility::MODE) {
    marking->ShowDescription(level.description);
}

void InGameUiManager::UpdateWandIcon() { wand->SetLocked(!GetSaveData().isUnlockWand); }

void InGameUiManager::UpdatePinwheelIcon() { pinwheel->SetLocked(!GetSaveData().isUnlockPinwheel); }

void InGameUiManager::ProcessMarkingExtraWord(const Tiles& letters, bool isReverse) {
    proposer.continuousFailCount = 0;
    // The letters end at 0.8 of the current scale of the book's root: at a scale of 1.5 that is
    // 1.2. The gauge is checked when they have arrived.
    book->Collect(letters, {.isReverse = isReverse,
                            .endScale = bookAndJarRoot->LocalScale().y * 0.8f,
                            .onComplete = [this] { CheckExtraWordsGauge(); }});
}

void InGameUiManager::CheckExtraWordsGauge() {
    ShowExtraWordsCount();
    book->CheckHiddenWordGauge();
}

void InGameUiManager::ShowExtraWordsCount() {
    exWordsCountLabel->SetText(
        fmt::format("{}/{}", GetSaveData().findExtraWordsCount, SystemConfig::ExtraWordsMaxGauge));
}

void InGameUiManager::GainExtraWordsReward() {
    // One full gauge is subtracted, not the whole count, so surplus words carry over: with a gauge
    // of 20, 23 words leave 3. This is stored before the coins fly, so another tap meanwhile sees
    // the lowered count.
    GetSaveData().findExtraWordsCount -= SystemConfig::ExtraWordsMaxGauge;
    StoreSaveData();
    topBar->GainCoinWithAnimation(book->HiddenWordBookPosition(), SystemConfig::ExtraWordsPopupReward, kCoinUnit,
                                  "ExWordsReward", WhileAlive(*this, [this] { CheckExtraWordsGauge(); }));
}

}  // namespace ProMode
