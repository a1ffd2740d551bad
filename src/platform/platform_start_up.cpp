// The six steps that start the platform.
#include "device/system.h"
#include "platform/diagnostics/debugger.h"
#include "platform/module.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace Kestrova::Platform {
namespace {

// Stays false while the completion callbacks run, since InitAsync sets it after the last step.
bool isInitialized = false;

// Some cultures count their years differently. Our dates are Gregorian in all of them, so stored ones stay readable.
Task<> PreventInvalidCalendarException(Progress progress) {
    constexpr std::pair<std::string_view, std::string_view> calendars[] = {
        {"ar-SA", "Um Al Qura"}, {"ar", "Um Al Qura"}, {"th-TH", "Thai Buddhist"},
        {"th", "Thai Buddhist"}, {"ps-AF", "Hijri"},   {"ps", "Hijri"}};
    const std::string current = device::System::Get().DefaultLocale().CultureName();
    // Names are compared whole, so "ar" and "ar-SA" each need an entry. A match is merely logged;
    // no calendar is changed.
    for (const auto& [culture, calendar] : calendars)
        if (culture == current) Debugger::Verbose("{} uses the {} calendar; dates stay Gregorian", culture, calendar);
    progress(1);
    co_return;
}

// Done as soon as the handlers have returned: work they go on with in the background is not
// awaited.
Task<> InvokeInitBass(Progress progress) {
    InitBAAS.Raise();
    progress(1);
    co_return;
}

// The order matters. Consent listeners have heard the stored answers before InitBAAS is raised,
// and the completion callbacks find the profile's level, version check and session clock in place.
constexpr struct {
    std::string_view type, operation;
    Task<> (*run)(Progress);
} kSteps[] = {
    {"Platform", "PreventInvalidCalendarException", PreventInvalidCalendarException},
    {"Platform", "InitConsentAsync", InitConsentAsync},
    {"Platform", "InvokeInitBass", InvokeInitBass},
    {"Module", "InitAsync", Module::InitAsync},
    {"Profile", "Init", Profile::Init},
    {"Platform", "InvokeOnCompleteInitializeAsync", InvokeOnCompleteInitializeAsync},
};

Task<> RunSteps(Progress progress) {
    constexpr int count = std::size(kSteps);
    // The progress is captured by copy, because RunSteps returns before the later steps run. Each
    // step reports within its own share, one sixth of the whole.
    return AsyncUtility::RunActions("InitAsync", count, [progress](int i) {
        Debugger::Verbose("RunActions: Platform.InitAsync Called: {0}.{1}", kSteps[i].type, kSteps[i].operation);
        return kSteps[i].run(ProgressOfStep(progress, i, count));
    });
}

// Holds the callback for as long as its task runs.
Task<> Call(std::function<Task<>(Progress)> callback) { co_await callback(Progress()); }

}  // namespace

Task<> InitAsync(Progress progress) {
    co_await RunSteps(progress);
    isInitialized = true;
}

bool IsInitialized() { return isInitialized; }

Task<> InvokeOnCompleteInitializeAsync(Progress progress) {
    // One list serves the whole run and travels in the lambda as a copy, so the count and the
    // indexes stay in step with it.
    const auto entries = OnCompleteInitialize.Snapshot();
    const int count = static_cast<int>(entries.size());
    return AsyncUtility::RunActions("InvokeOnCompleteInitializeAsync", count, [=](int i) {
        Debugger::Verbose("RunActions: Platform.InvokeOnCompleteInitializeAsync: Called {0}: {1}", i, entries[i].name);
        return entries[i].callback(ProgressOfStep(progress, i, count));
    });
}

void InvokeOnCompleteInitialize() {
    // An earlier callback may still be running when a later one starts, so none may count on
    // another's result. They get an empty progress, and IsInitialized is not touched.
    for (const auto& entry : OnCompleteInitialize.Snapshot()) StartRoutine(Owner::App(), Call(entry.callback));
}

}  // namespace Kestrova::Platform
