/*
 * Fixes a feature's start date the first time its id is asked about, keeps it in the preferences,
 * and on later calls compares the stored date with today.
 */
#include "modules/kit/incremental_update.h"

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "modules/kit/ks_tool.h"
#include "platform/util/safe_convert_util.h"

namespace {

std::optional<DateTime> StoredDate(std::string_view key) {
    return SafeConvertUtil::ParseFreeForm(Prefs::GetString(key));
}

DateTime ChooseStartDate(int days) {
    const auto installed = StoredDate("installed");
    const bool isOlderInstall = installed && installed->Date() != Clock::UtcNow().Date();
    return Clock::Now().AddDays(isOlderInstall ? KSCommon::KSTool::GetUniqueIndex(days) : 0);
}

}  // namespace

bool IncrementalUpdate::IsActive(std::string_view id, int days) {
    auto start = StoredDate(id);
    if (!start) {
        start = ChooseStartDate(days);
        Prefs::SetString(id, start->Format(SafeConvertUtil::GENERAL_FORMAT));
    }
    // The start carries a time of day: one stored for today at 18:00 is 0.75 days past midnight
    // and counts as begun, while tomorrow's is at least 1.
    return TotalDays(*start - Clock::UtcNow().Date()) < 1;
}
