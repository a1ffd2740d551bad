#include "holiday/missions/reset_daily_mission_helper.h"

#include "data/levels/data_container.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"

namespace ResetDailyMissionHelper {
namespace {

using namespace DailyMissions;

// Since the last check: there was none, the same month, another month, another year.
enum class ResetState { NoData, None, Part, All };

ResetState GetResetState(DateTime today) {
    const int month = Prefs::GetInt(CURRENT_MONTH_KEY);
    const int year = Prefs::GetInt(CURRENT_YEAR_KEY);
    // A date that cannot be is as good as none, and must not cost the month's progress.
    if (month < 1 || month > 12 || year < 1 || year > 9999) return ResetState::NoData;
    if (year != today.Year()) return ResetState::All;
    return month == today.Month() ? ResetState::None : ResetState::Part;
}

// A level keeps its category, and gets a new board when it is next played.
void ResetDailyMissionData(int month) {
    for (const Data::Level& level : GetLevelsByMonth(month)) {
        Data::LevelRecord& record = level.record();
        record.isClear = false;
        record.board = Data::LevelRecord::kNoBoard;
        record.markedKeywords.reset();
        record.keywords.reset();
        level.SaveContext();
    }
}

std::vector<int> GetNeedResetMonths(int currMonth, ResetState state) {
    std::vector<int> months;
    for (int month = 1; month <= 12; ++month)
        if (state == ResetState::All || (month != currMonth && month != GetPreviousMonth(currMonth)))
            months.push_back(month);
    return months;
}

void ResetBonusDoneData(int month, int count) {
    BonusDoneFlags(month).emplace(count, false);
    StoreSaveData();
}

void ResetHMDayClear(int month) {
    for (int day = START_DAY; day <= kLongestMonth; ++day) Prefs::DeleteKey(DayClearKey(month, day));
}

void StartMonth(int currMonth, ResetState state, int bonusCount) {
    ResetDailyMissionData(currMonth);
    for (const int month : GetNeedResetMonths(currMonth, state)) ResetHMDayClear(month);

    ResetBonusDoneData(currMonth, bonusCount);
    // A month that keeps its cleared days must also keep the bonuses that it has paid for them.
    const int previous = GetPreviousMonth(currMonth);
    if (state == ResetState::All || Prefs::GetInt(CURRENT_MONTH_KEY) != previous)
        ResetBonusDoneData(previous, bonusCount);
}

void SetCurrentMonthAndYear(DateTime today) {
    Prefs::SetInt(CURRENT_MONTH_KEY, today.Month());
    Prefs::SetInt(CURRENT_YEAR_KEY, today.Year());
    Prefs::Save();
}

}  // namespace

void CheckMonthRange(int bonusCount) {
    const DateTime today = Clock::Today();
    const ResetState state = GetResetState(today);
    if (state == ResetState::None) return;
    if (state != ResetState::NoData) StartMonth(today.Month(), state, bonusCount);
    SetCurrentMonthAndYear(today);
}

}  // namespace ResetDailyMissionHelper
