/*
 * Carries alarms to the platform's local notifications on Android; the other device only logs the
 * calls. Cancelling walks through the given entries one by one and counts the refusals. Results
 * end in the log and do not reach the alarm list.
 */
#include "services/notifications/alarm_devices.h"

#include "device/local_notification.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

namespace {

using device::LocalNotification;

const char* OutcomeText(bool isDone) { return isDone ? "Success" : "Fail"; }

// Gives the number of failures.
int Cancel(const std::vector<Alarm::Entry>& entries) {
    int failures = 0;
    for (const Alarm::Entry& entry : entries) {
        const bool isDone = LocalNotification::instance().unregistNotification(entry.index);
        Debugger::Log("AlarmUnregister : {}", OutcomeText(isDone));
        // A refusal adds 1 and the loop goes on, so one refused entry out of three gives 1 and the
        // other two are still cancelled.
        failures += !isDone;
    }
    return failures;
}

}  // namespace

void AlarmAndroid::Register(int index, const std::string& title, const std::string& message, DateTime date,
                            const Alarm::Look& look) {
    Debugger::AssertNotEmpty(title, "AlarmAndroid.Register title");
    Debugger::AssertNotEmpty(message, "AlarmAndroid.Register messgae");
    const std::string dateText = date.Format(SafeConvertUtil::GENERAL_FORMAT);
    // The plug-in takes the message before the title, the reverse of this method. Both are
    // strings, so the compiler would not notice a swap.
    const bool isDone = LocalNotification::instance().registNotification(
        message, title, dateText, look.isSoundEnabled, index, look.bigText, look.pictureName, look.background);
    Debugger::Log("AlarmRegister : {}  ({} - {})", OutcomeText(isDone), title, dateText);
}

void AlarmAndroid::Unregister(const std::vector<Alarm::Entry>& entries, int index) {
    // The index is only checked here. What gets cancelled is decided by the entries, which the
    // caller has already narrowed to that index.
    Debugger::Assert(index >= 0, "AlarmAndroid.Unregister index instance is less than 0");
    Debugger::Log("AlarmUnregister failCnt : {0}", Cancel(entries));
}

void AlarmAndroid::AllUnregister(const std::vector<Alarm::Entry>& entries) {
    Debugger::Log("AllUnregister failCnt : {0}", Cancel(entries));
}

// Nothing is scheduled, yet Alarm still keeps the entry and AlarmCount includes it.
void AlarmDummy::Register(int, const std::string&, const std::string&, DateTime, const Alarm::Look&) {
    Debugger::Log("Kestrova.Alarm - Register");
}

void AlarmDummy::Unregister(const std::vector<Alarm::Entry>&, int) { Debugger::Log("Kestrova.Alarm - Unregister"); }

void AlarmDummy::AllUnregister(const std::vector<Alarm::Entry>&) { Debugger::Log("Kestrova.Alarm - AllUnregister"); }
