#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_start_up.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/debugger_initializer.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/util/singleton.h"
#include "support/frames.h"
#include "support/recorded_events.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex, testing::Not;

namespace test {

// The game's start-up hooks as far as analytics, and the first step of the platform's start.
inline void BeginStartUp() {
    DebuggerInitializer::Install();
    AnalyticsStartUp::RegisterActionEvents();
    VantorPlatform::Debugger::OnRuntimeMethodLoad();
    ApplicationEventHelper::Initialize();
    Module::AddModuleContext(AnalyticsStartUp::AttributionContext());
    Module::AddModuleContext(Singleton<PlatformContext>::Instance());
    AnalyticsStartUp::BeforeFirstScene();
    StartRoutine(Owner::App(), Platform::InitAsync());
}

// Until the SDKs have answered.
inline void StartUp() {
    BeginStartUp();
    RunFrames(20);
}

inline void PauseAndResume() {
    Application::ReportPause(true);
    Application::ReportPause(false);
}

// The device's journal for one call, each entry's arguments joined by blanks.
inline std::vector<std::string> Calls(std::string_view call) {
    std::vector<std::string> calls;
    for (const auto& entry : device::Journal::Entries(call))
        calls.push_back(fmt::to_string(fmt::join(entry.arguments, " ")));
    return calls;
}

}  // namespace test
