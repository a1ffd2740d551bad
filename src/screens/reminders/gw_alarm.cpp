/*
 * Schedules reminders from two fixed tables, each with its own key prefix and hour. Registering
 * and cancelling build the same key from the prefix and the day, so a single reminder can be
 * withdrawn later. The comeback series also stores the day it was scheduled, from which a later
 * start works out which reminder falls on that day.
 */
#include "screens/reminders/gw_alarm.h"

#include <span>

#include "data/levels/data_container.h"
#include "data/stored_day.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "services/notifications/alarm.h"

namespace GWAlarm {
namespace {

using namespace std::chrono_literals;

struct Reminder {
    int day;
    const char* message;
};

struct Series {
    // Day 3 of the "comeback" series gives "comeback3_noti".
    std::string KeyOf(int day) const { return keyPrefix + std::to_string(day) + "_noti"; }

    const char* keyPrefix;
    TimeSpan timeOfDay;
    std::span<const Reminder> reminders;
};

constexpr Reminder kDayReminders[] = {
    {1, "⏰ It’s time to search words for your brain! Come play now!"},
    {2, "⭐ Can you find the hidden STAR WORD? ⭐"},
    {3, "⛱ Let’s have a relaxing time with Glyphwood! ☀"},
    {4, "✨ It’s time to search hidden WORDS! ✨ Find Now!"},
    {7, "⚡ How many words can you search? Come and play!✏"},
    {14, "✏ Keep your mind sharp with Glyphwood! ✏"},
};

// Keep the days ascending: UnRegisterComebackAlarm takes the last entry as the end of the series.
constexpr Reminder kComebackReminders[] = {
    {1, "✨ 7Day bonus is ready! Come and get now! ✨"},
    {2, "⏰ Today's free coins are waiting for you! Come and get now!"},
    {3, "⏳ Get bonus coins now!"},
};

constexpr Series kDays{"day", 11h, kDayReminders};
constexpr Series kComeback{"comeback", 17h + 30min, kComebackReminders};

constexpr StoredDay kComebackScheduled{"COMEBACK_FIRE_TIME"};

void Schedule(const Series& series) {
    for (const auto& [day, message] : series.reminders)
        Alarm::Register(series.KeyOf(day), "Glyphwood!", message, Clock::Today().AddDays(day) + series.timeOfDay);
}

}  // namespace

void RegisterDaysAlarm() {
    if (GetSaveData().enableNoti) Schedule(kDays);
}

void RegisterComebackAlarm() {
    // Leaves before the day is stored, so that it is not recorded for reminders that were never
    // scheduled.
    if (!GetSaveData().enableNoti) return;
    kComebackScheduled.SetToday();
    Schedule(kComeback);
}

void UnRegisterComebackAlarm() {
    if (!Prefs::HasKey(kComebackScheduled.key)) return;
    const std::optional<int> days = kComebackScheduled.DaysSince();
    // With reminders on days 1 to 3, a return after two days cancels only "comeback2_noti", a
    // return on the same day cancels nothing, and one after four days just drops the stored day.
    if (!days || *days > kComeback.reminders.back().day) {
        Prefs::DeleteKey(kComebackScheduled.key);
        Prefs::Save();
    } else if (*days >= 1) {
        Alarm::Unregister(kComeback.KeyOf(*days));
    }
}

void AllUnRegister() { Alarm::AllUnregister(); }

}  // namespace GWAlarm
