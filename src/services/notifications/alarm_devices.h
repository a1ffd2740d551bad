/*
 * Separates the bookkeeping of alarms from their scheduling. Alarm owns the list and the indexes
 * and passes them in with each call; the devices keep no state of their own.
 */
#pragma once

#include <vector>

#include "services/notifications/alarm.h"

// Who does the scheduling for Alarm. A refusal is only logged.
class IAlarmDevice {
public:
    virtual ~IAlarmDevice() = default;

    // Neither device has anything to prepare.
    void Init() {}
    // The caller chooses the index, which must be free, as it later identifies the notification
    // for cancelling.
    virtual void Register(int index, const std::string& title, const std::string& message, DateTime date,
                          const Alarm::Look& look) = 0;
    virtual void Unregister(const std::vector<Alarm::Entry>& entries, int index) = 0;
    // Receives the whole list, which the caller clears only after this returns.
    virtual void AllUnregister(const std::vector<Alarm::Entry>& entries) = 0;
};

class AlarmAndroid final : public IAlarmDevice {
public:
    void Register(int index, const std::string& title, const std::string& message, DateTime date,
                  const Alarm::Look& look) override;
    void Unregister(const std::vector<Alarm::Entry>& entries, int index) override;
    void AllUnregister(const std::vector<Alarm::Entry>& entries) override;
};

// For platforms without the plug-in.
class AlarmDummy final : public IAlarmDevice {
public:
    void Register(int, const std::string&, const std::string&, DateTime, const Alarm::Look&) override;
    void Unregister(const std::vector<Alarm::Entry>&, int) override;
    void AllUnregister(const std::vector<Alarm::Entry>&) override;
};
