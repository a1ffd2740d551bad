#pragma once

#include <string_view>

#include "data/economy/economy_log.h"
#include "data/wallet/items.h"

// Credits and logs what the player has earned during a level. Saving the wallet is up to the caller.
void EarnInPlay(LOG_FROM from, std::string_view itemId, int count);
