#pragma once

#include "data/economy/economy_log.h"
#include "play/hud/coin_display.h"

// Coins that a clear has earned, paid before they fly: the display's counter holds them until the flight lands them,
// and the wallet is credited, the reward logged and the store saved at once, within whatever batch the caller holds
// open, so that the clear's own record can go into the same save.
void PayClearReward(Handle<ICoinDisplay> display, LOG_FROM logFrom, int coins);
// A video has doubled a paid reward: its other half, paid the same way as "ads".
void PayVideoHalf(Handle<ICoinDisplay> display, int coins);
// The logs of a reward that is paid as it flies, with those of its second half if a video doubled it.
Action ClearRewardLog(LOG_FROM logFrom, int coins, bool isDoubled);
