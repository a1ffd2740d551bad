/*
 * Works out which daily popup is due from the stored days and the number of rewards taken, without
 * writing anything. Where no day is known, the installation date can decide instead.
 */
#include "screens/daily/daily_offers.h"

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/profile.h"

namespace DailyOffers {
namespace {

bool IsInstallDayOver() { return Profile::InstallTime().Date() < Clock::Today(); }
bool AreAllRewardsTaken() { return Prefs::GetInt(kRewardDayKey, -1) >= kRewardDays; }

}  // namespace

bool IsMissionDue() {
    const auto days = kLastMission.DaysSince();
    return days ? *days > 0 : IsInstallDayOver();
}

bool IsRewardDue() {
    const auto days = kLastReward.DaysSince();
    // With no day known this is true even on the installation day, whereas DueGift waits for the
    // next one.
    return !days || (*days > 0 && !AreAllRewardsTaken());
}

Gift DueGift() {
    const auto days = kLastReward.DaysSince();
    if (!days) return IsInstallDayOver() ? Gift::Reward : Gift::None;
    // Zero means today; a negative count, as after the clock was set back, gives nothing either.
    if (*days <= 0) return Gift::None;
    if (!AreAllRewardsTaken()) return Gift::Reward;
    return kLastSpin.IsDue() ? Gift::Spinner : Gift::None;
}

}  // namespace DailyOffers
