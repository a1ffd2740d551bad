#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The watchdog that asks the player about a full-screen ad that stays up too long.
class AdsCheckerAndroid {
public:
    static void Ready();
    static void SetDurationLimit(int64_t ms);
    static void SetDescription(const std::string& description);
    // Called once, with whether the player pressed "Ok"; on any thread.
    static void SetAlertCallback(std::function<void(bool)> callback);

private:
    static void alertButtonClickedEvent(const std::string& label);
    static void alertButtonCanceledEvent();

    static inline std::function<void(bool)> alertCallback;
};

// For a platform without the plug-in: it only logs.
class AdsCheckerDummy {
public:
    static void Ready();
    static void SetDurationLimit(int64_t ms);
    static void SetDescription(const std::string& description);
    static void SetAlertCallback(std::function<void(bool)> callback);
};

using AdsChecker = AdsCheckerAndroid;
