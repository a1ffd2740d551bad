/*
 * Logs the coins gained at a stage clear when the top bar's gain begins, and shows the level's
 * category, leaving the mode unused.
 */
#include "play/classic/in_game_ui_manager.h"

#include "data/economy/economy_log.h"
#include "data/wallet/items.h"

void InGameUiManager::OnCreated() {
    topBar->gainBegan.Subscribe(*this, [](int totalCoin) {
        EconomyLog::SendEconomyLog(LOG_FROM::STAGE_CLEAR, LOG_TYPE::SUPPLY, ItemId::kCoin, totalCoin);
    });
}

void InGameUiManager::ShowTopic(const Data::Level& level, GameUtility::MODE) {
    category->ShowCategory(static_cast<GameUtility::CATEGORY>(level.category));
}
