/*
 * Keeps the list of registered notifications in step with the device and the preferences. A key
 * leads to an index through a preference of its own, and the index leads to the entry in the list
 * and to the notification on the device. Registering first unregisters the key, then takes a free
 * index, adds the entry, hands it to the device and stores the list. The list is loaded on first
 * use and written back after each change.
 */
#include "services/notifications/alarm.h"

#include "engine/time/clock.h"
#include "platform/application_util.h"
#include "platform/util/prefs_object.h"
#include "platform/util/safe_convert_util.h"
#include "platform/util/singleton.h"
#include "services/notifications/alarm_devices.h"
#include "services/web/json_members.h"

namespace Alarm {

using JsonMembers::Json;

// The member names must match those in from_json, because stored lists are read back by later
// runs.
void to_json(Json& json, const Entry& entry) {
    json = {{"key", entry.key}, {"index", entry.index}, {"title", entry.title}, {"msg", entry.msg}};
}

void from_json(const Json& json, Entry& entry) {
    using namespace JsonMembers;
    entry = {Text(json, "key"), Int(json, "index"), Text(json, "title"), Text(json, "msg")};
}

namespace {

// Entry::key already carries this prefix; the keys that callers pass in do not.
constexpr char PREFIX[] = "KS_ALARM_";
constexpr char kListKey[] = "Alarm";

IAlarmDevice& Device() {
    if (ApplicationUtil::IsRuntimeAndroid()) return Singleton<AlarmAndroid>::Instance();
    return Singleton<AlarmDummy>::Instance();
}

// With nothing stored the list starts empty. An exception while reading also gives an empty list,
// and the next StoreEntries then overwrites what was stored.
std::vector<Entry> Init() try {
    Debugger::Log("Alarm static initializer called");
    return JsonMembers::Elements<Entry>(PrefsUtil::GetObject<Json>(kListKey).value_or(Json::array()));
} catch (const std::exception& failure) {
    Debugger::Error("Alarm.Init: the stored list is damaged : {}", failure.what());
    return {};
}

std::vector<Entry>& Entries() {
    static std::vector<Entry> entrys = Init();
    return entrys;
}

void StoreEntries() { PrefsUtil::SetObject(kListKey, Entries()); }

std::vector<Entry> GetUnregisterEntrys(int index) {
    std::vector<Entry> found;
    std::ranges::copy_if(Entries(), std::back_inserter(found), [=](const Entry& e) { return e.index == index; });
    return found;
}

// Tries each number from 0 against the whole list, so the order of the entries does not matter.
// With 0, 1 and 3 in use it gives 2; with an empty list it gives 0.
int SmallestFreeIndex() {
    int index = 0;
    while (std::ranges::count(Entries(), index, &Entry::index)) ++index;
    return index;
}

void AssertComplete(const std::string& key, const std::string& title, const std::string& message) {
    Debugger::AssertNotEmpty(key, "Alarm.Register key");
    Debugger::AssertNotEmpty(title, "Alarm.Register title");
    Debugger::AssertNotEmpty(message, "Alarm.Resgister message");
}

int RegisterInternal(const std::string& prefixedKey, const std::string& title, const std::string& message,
                     DateTime date, const Look& look) {
    std::ranges::sort(Entries(), {}, &Entry::index);
    const int index = SmallestFreeIndex();
    Debugger::Log("Alarm.Register index : {} title:{} message:{} date:{} isSoundEnabled:{} bigText:{} pictureName:{}",
                  index, title, message, date.Format(SafeConvertUtil::GENERAL_FORMAT), BoolText(look.isSoundEnabled),
                  BoolText(look.bigText), look.pictureName.value_or(""));
    Entries().push_back({prefixedKey, index, title, message});
    Device().Register(index, title, message, date, look);
    StoreEntries();
    return index;
}

void UnregisterInternal(int index) {
    Debugger::Log("Alarm.Unregister index:{}", index);
    // The device cancels by the entries it is given, so they are collected before the list loses
    // them.
    Device().Unregister(GetUnregisterEntrys(index), index);
    std::erase_if(Entries(), [=](const Entry& entry) { return entry.index == index; });
    StoreEntries();
}

void Replace(const std::string& key, const std::string& title, const std::string& message, DateTime date,
             const Look& look) {
    // Frees the old index first. If the keys hold 0, 1 and 2, registering the second one again
    // finds 1 free and reuses it.
    Unregister(key);
    Prefs::SetInt(PREFIX + key, RegisterInternal(PREFIX + key, title, message, date, look));
    Prefs::Save();
}

}  // namespace

void Register(const std::string& key, const std::string& title, const std::string& message, DateTime alarmTime,
              const Look& look) {
    AssertComplete(key, title, message);
    // A time equal to now counts as passed. The key's earlier notification then stays as it was.
    if (alarmTime > Clock::Now()) Replace(key, title, message, alarmTime, look);
}

void Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
              const Look& look) {
    AssertComplete(key, title, message);
    // 1.5 hours become 5400 seconds.
    Replace(key, title, message, Clock::Now().AddSeconds(intervalHours * 3600), look);
}

void Unregister(const std::string& key) {
    if (!Prefs::HasKey(PREFIX + key)) return;
    UnregisterInternal(Prefs::GetInt(PREFIX + key, -1));
    Prefs::DeleteKey(PREFIX + key);
    Prefs::Save();
}

void AllUnregister() {
    Debugger::Log("Alarm.AllUnregister");
    // The device and the loop below both read the list, so it is cleared last.
    Device().AllUnregister(Entries());
    for (const Entry& entry : Entries())
        if (!entry.key.empty()) Prefs::DeleteKey(entry.key);
    Entries().clear();
    StoreEntries();
}

int AlarmCount() { return std::ssize(Entries()); }

}  // namespace Alarm
