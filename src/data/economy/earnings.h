#pragma once

#include <string>
#include <string_view>

#include "data/economy/economy_log.h"
#include "data/wallet/items.h"
#include "engine/base/guard.h"

// Credits and logs what the player has earned during a level. Saving the wallet is up to the caller.
void EarnInPlay(LOG_FROM from, std::string_view itemId, int count);
// The economy and inventory logs of it alone.
Action EarningLog(LOG_FROM from, std::string itemId, int count);
