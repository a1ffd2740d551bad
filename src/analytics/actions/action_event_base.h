#pragma once

#include <optional>

#include "analytics/actions/action_event_config.h"
#include "analytics/analytics_type.h"
#include "engine/time/date_time.h"

// For how long an action event counts.
enum class ActionEventType {
    // Until its time limit after the installation.
    INST,
    // Starts again every day.
    DAILY,
    // Seven or ten days from the day of the installation.
    D7,
    D10,
    // For life.
    LT,
};

// Who feeds the counter: the shared modules or the game's own code. A label only.
enum class CallResponsibility { PLATFORM, STUDIO };

// Everything in which two action events of one class differ.
struct ActionEventSettings {
    // Also the event's name and the prefix of its preferences.
    std::string key;
    ActionEventType type = ActionEventType::LT;
    CallResponsibility responsibility = CallResponsibility::PLATFORM;
    std::string description;
    TimeSpan timeLimit = std::chrono::days(1);

    // Ascending.
    std::vector<int> allowedPostfixes;
    // Sends at these thresholds, as "KEY_10". Otherwise every increase sends the bare key.
    bool usePostfix = false;
    // Sends every threshold that was passed.
    bool useInterpolation = false;
    // Without interpolation: sends the highest threshold reached, instead of only one that is hit exactly.
    bool useFitToAllowedPostfix = false;
    ANALYTICS_TYPE analyticsType =
        ANALYTICS_TYPE::SKELLAN | ANALYTICS_TYPE::APP_ANALYTICS | ANALYTICS_TYPE::ATTRIBUTION;

    // Also reports every new value of the counter.
    bool useSendWithOnChangeValue = false;
    ANALYTICS_TYPE analyticsTypeWithOnChange = ANALYTICS_TYPE::SKELLAN | ANALYTICS_TYPE::APP_ANALYTICS;
};

// A stored counter that only grows, and sends an analytics event once for each threshold that it reaches.
class ActionEventBase : public Tracked {
public:
    explicit ActionEventBase(ActionEventSettings settings) : settings(std::move(settings)) {}
    virtual ~ActionEventBase() = default;

    const std::string& Key() const { return settings.key; }
    // 0 without thresholds.
    int FirstPostfixValue() const;

    // Called once, before the first scene.
    virtual void Start() {}
    // Takes the counter back to 0; what was sent stays sent.
    void Reset();

    int Value() const;
    // A value that is not above the counter is ignored.
    void SetValue(int value);
    // The last threshold sent: its place in the list, or -1, and its value.
    int SentIndex() const;
    int SendValue() const;
    std::string CurrentEventName() const;

    bool IsTimeout() const;
    bool IsSendable() const;
    static TimeSpan SinceInstallTime();
    // From the midnight before it.
    static TimeSpan SinceInstallDate();

    const ActionEventSettings settings;
    std::optional<ActionEventConfig> Config;
    // With the key and the counter.
    Event<const std::string&, int> OnChangeValue, OnResetValue, OnSendEvent;

private:
    void CheckAndSend();
    std::vector<int> DueThresholds() const;
    void SendWithAllowedPostfix(int index);
    void Send(std::string_view logPrefix);
};
