/*
 * Checks the fields of the economy and clear-info events as a recording sender receives them. The
 * clear info is put together from two calls: the start of a level is remembered, and its end sends
 * the event.
 */
#include <gmock/gmock.h>

#include "data/economy/clear_info_log_helper.h"
#include "data/economy/economy_log.h"
#include "support/recorded_events.h"

namespace {

TEST(EconomyLog, PricesEachKindOfItem) {
    auto& events = test::RecordedEvents::Add();
    EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, "hint_coin", 100);
    EconomyLog::SendEconomyLog(LOG_FROM::DAILY_SPIN, LOG_TYPE::SUPPLY, "PinWheel", 1);
    // With no source given, the text at the end fills v1. The third field is 1 for consumption and
    // 0 for supply.
    EconomyLog::SendEconomyLog(LOG_FROM::NONE, LOG_TYPE::SUPPLY, "hat", 2, "ads");
    EXPECT_THAT(events.Take(), testing::ElementsAre("Economy(v1=ON_PLAYING,v2=hint_coin,v3=1,v4=41)",
                                                    "Economy(v1=DAILY_SPIN,v2=PinWheel,v3=0,v4=61.88)",
                                                    "Economy(v1=ads,v2=hat,v3=0,v4=-2)"));
}

TEST(ClearInfoLogHelper, ReportsOnlyTheLatestLevelAndOnlyOnce) {
    auto& events = test::RecordedEvents::Add();
    ClearInfoLogHelper::OnStartGame("dropped", 5, true);
    ClearInfoLogHelper::OnStartGame("left", 8, false);
    // The first end uses up the remembered level, so the second sends nothing.
    for (int i = 0; i < 2; ++i) ClearInfoLogHelper::OnEndGame(false, 3);
    // The dots also stand for the brackets, which a regex would read as a group.
    EXPECT_THAT(events.Take(), testing::ElementsAre(testing::MatchesRegex(
                                   "Clearinfo.v1=0,.*v3=left&.*v4=-1_0,.*v6=8_0_5_3,.*v10=0,v11=MASTER,.*")));
}

}  // namespace
