#pragma once

#include <memory>

#include "analytics/actions/action_event_base.h"
#include "analytics/constants.h"

// Where the game reports its counters: `ActionEventManager::AddValue(AEO_Events::CLEAR_LEVEL, 1)`. An unregistered key
// is an error on the console and changes nothing. For the main thread.
namespace ActionEventManager {

void AddValue(std::string_view key, int value);
void SetValue(std::string_view key, int value);
// What moved coins are worth, for AEO_Events::GAIN_COIN_PRICE and USE_COIN_PRICE.
void AddPrice(std::string_view key, float price);
ActionEventBase* GetActionEvent(std::string_view key);

// The wallet's item whose movements are priced.
const std::string& CoinInventoryId();
void SetCoinInventoryId(std::string inventoryId);

// Throws std::invalid_argument for a key that is taken.
void SetActionEvent(std::unique_ptr<ActionEventBase> actionEvent);
void SetActionEventConfigHelper(std::unique_ptr<ActionEventConfigHelper> helper);
// Start-up hook: schedules the daily resets and starts the events.
void BeforeSceneLoad();

}  // namespace ActionEventManager
