/*
 * Keeps an event's counter and sending progress in the preferences, and decides on each increase
 * what to send. SetValue stores the new value, tells the listeners and then runs CheckAndSend,
 * which stops for an expired event. Without postfixes the bare key is sent; otherwise
 * DueThresholds picks places in the threshold list, and each is recorded before its event goes
 * out. Reset touches only the counter, not that record.
 */
#include "analytics/actions/action_event_base.h"

#include "analytics/analytics_helper.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

namespace {

constexpr char kValue[] = "_Value", kSentIndex[] = "_SentIndex", kSendValue[] = "_SendValue";

}  // namespace

int ActionEventBase::FirstPostfixValue() const {
    return settings.allowedPostfixes.empty() ? 0 : settings.allowedPostfixes.front();
}

int ActionEventBase::Value() const { return Prefs::GetInt(Key() + kValue); }
// The default of -1 tells "nothing sent" from index 0, the first threshold.
int ActionEventBase::SentIndex() const { return Prefs::GetInt(Key() + kSentIndex, -1); }
int ActionEventBase::SendValue() const { return Prefs::GetInt(Key() + kSendValue); }

// With postfixes the name depends on the stored SendValue, so that must be written first: key
// "KEY" and value 10 give "KEY_10".
std::string ActionEventBase::CurrentEventName() const {
    return settings.usePostfix ? fmt::format("{}_{}", Key(), SendValue()) : Key();
}

void ActionEventBase::Reset() {
    Prefs::SetInt(Key() + kValue, 0);
    OnResetValue.Raise(Key(), 0);
}

void ActionEventBase::SetValue(int value) {
    // Equal values stop here too, so setting 7 twice notifies and sends once.
    if (value <= Value()) return;
    Prefs::SetInt(Key() + kValue, value);
    Prefs::Save();
    OnChangeValue.Raise(Key(), value);
    if (settings.useSendWithOnChangeValue) {
        AnalyticsHelper::LogEvent(Key(), settings.analyticsTypeWithOnChange, {value});
        Debugger::Log("OnChange SendEvent : {}, value: {}", Key(), value);
    }
    CheckAndSend();
}

// The time that has passed, also across a change to or from summer time.
TimeSpan ActionEventBase::SinceInstallTime() { return Clock::UtcNow() - Profile::InstallUtc(); }
// Counting starts at midnight of the installation day. Installed on a Monday at 18:00, a D7 event
// ends the next Monday at 00:00, after 6 days and 6 hours.
TimeSpan ActionEventBase::SinceInstallDate() { return Clock::Now() - Profile::InstallTime().Date(); }

bool ActionEventBase::IsTimeout() const {
    switch (settings.type) {
        case ActionEventType::INST: return SinceInstallTime() >= settings.timeLimit;
        case ActionEventType::D7: return SinceInstallDate() >= std::chrono::days(7);
        case ActionEventType::D10: return SinceInstallDate() >= std::chrono::days(10);
        case ActionEventType::DAILY:
        case ActionEventType::LT: break;
    }
    return false;
}

bool ActionEventBase::IsSendable() const {
    const bool isOneOff = settings.type == ActionEventType::INST && !settings.usePostfix;
    // A one-off event is sendable while its counter is at most 1, so a rise from 1 to 2 sends
    // nothing more.
    return !IsTimeout() && !(isOneOff && Value() > 1);
}

void ActionEventBase::CheckAndSend() {
    if (!IsSendable()) return;
    if (!settings.usePostfix) return Send("not use postfix and Send :: ");
    for (const int index : DueThresholds()) SendWithAllowedPostfix(index);
}

// Returns places in the threshold list, not values. With thresholds 1, 5, 10 and counter 7,
// `highest` is 1. If nothing was sent yet, interpolation gives 0 and 1, fitting gives 1, and the
// exact mode gives nothing because 5 is not 7. The exact mode does not look at SentIndex, so after
// a Reset it can give the same threshold again.
std::vector<int> ActionEventBase::DueThresholds() const {
    const auto& thresholds = settings.allowedPostfixes;
    const int counter = Value();
    // The list must be ascending for this search. An empty list, or a counter below the first
    // threshold, gives -1.
    const int highest = static_cast<int>(std::ranges::upper_bound(thresholds, counter) - thresholds.begin()) - 1;
    if (highest < 0) return {};

    std::vector<int> due;
    if (settings.useInterpolation) {
        for (int index = std::max(SentIndex(), -1); index < highest;) due.push_back(++index);
    } else if (settings.useFitToAllowedPostfix ? highest > SentIndex() : thresholds[highest] == counter) {
        due.push_back(highest);
    }
    return due;
}

void ActionEventBase::SendWithAllowedPostfix(int index) {
    Prefs::SetInt(Key() + kSendValue, settings.allowedPostfixes[index]);
    Prefs::SetInt(Key() + kSentIndex, index);
    // Saved before sending, so a threshold that went out is already on record.
    Prefs::Save();
    Send("SendWithAllowedPostfix :: ");
}

void ActionEventBase::Send(std::string_view logPrefix) {
    const std::string name = CurrentEventName();
    AnalyticsHelper::LogEvent(name, settings.analyticsType, {1});
    Debugger::Log("{}{}", logPrefix, name);
    OnSendEvent.Raise(Key(), Value());
}
