/*
 * Passes the watchdog's settings to the device plug-in and brings the player's answer back through
 * one stored callback. A click and a cancel both take that callback out of its field, so the first
 * of them uses it up. The dummy logs its calls and drops the callback unused.
 */
#include "ads/guards/ads_checker.h"

#include "device/ads/ad_guards.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface_manager.h"

void AdsCheckerAndroid::Ready() { device::AdsChecker::Get().ready(); }

void AdsCheckerAndroid::SetDurationLimit(int64_t ms) { device::AdsChecker::Get().setDurationLimit(ms); }

void AdsCheckerAndroid::SetDescription(const std::string& description) {
    device::AdsChecker::Get().setDescription(description);
}

void AdsCheckerAndroid::SetAlertCallback(std::function<void(bool)> callback) {
    // Stored before the listener is handed over, so an early answer finds it. There is one field,
    // so a second call replaces a callback that is still waiting.
    alertCallback = std::move(callback);
    const auto listener = std::make_shared<NativeInterfaceManager>();
    listener->onAlertButtonClicked.Subscribe(Owner::App(), alertButtonClickedEvent);
    listener->onAlertButtonCanceled.Subscribe(Owner::App(), alertButtonCanceledEvent);
    device::AdsChecker::Get().setListener(listener);
}

void AdsCheckerAndroid::alertButtonClickedEvent(const std::string& label) {
    Debugger::Log("alertButtonClickedEvent: {}", label);
    // The field is emptied before the call, so the callback may set a new one. The label must
    // match exactly: "OK" counts as false.
    CallIfSet(std::exchange(alertCallback, nullptr), label == "Ok");
}

void AdsCheckerAndroid::alertButtonCanceledEvent() {
    Debugger::Log("alertCanceledEvent");
    CallIfSet(std::exchange(alertCallback, nullptr), false);
}

void AdsCheckerDummy::Ready() { Debugger::Log("VantorPlatform.Promotion.AdsCheckerDummy::Ready"); }

void AdsCheckerDummy::SetDurationLimit(int64_t ms) {
    Debugger::Log("VantorPlatform.Promotion.AdsCheckerDummy::SetDurationLimit : {0}", ms);
}

void AdsCheckerDummy::SetDescription(const std::string& description) {
    Debugger::Log("VantorPlatform.Promotion.AdsCheckerDummy::SetDescription: {}", description);
}

void AdsCheckerDummy::SetAlertCallback(std::function<void(bool)>) {
    Debugger::Log("VantorPlatform.Promotion.AdsCheckerDummy::SetAlertCallback");
}
