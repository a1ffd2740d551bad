/*
 * Reports a play or a run to a log server by putting all its data into the query of one GET
 * request. SendLog looks up the address and appends what QueryOf builds.
 */
#include "devtools/solver/solver_web_request.h"

#include <fmt/format.h>

#include "device/app_info.h"
#include "device/settings.h"
#include "platform/platform_context.h"
#include "platform/web/request.h"

namespace SolverWebRequest {
namespace {

// [d.]hh:mm:ss[.fffffff]
std::string TimeText(TimeSpan span) {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // Rounded to ticks before it is split, so that a fraction can carry: 59.99999999 s becomes
    // 00:01:00. For 90061.5 s the parts are 1 day, 01:01:01 and 5000000 ticks, giving
    // "1.01:01:01.5000000".
    const int64_t ticks = std::llround(span.count() * kTicksPerSecond);
    const int64_t seconds = ticks / kTicksPerSecond, fraction = ticks % kTicksPerSecond, days = seconds / 86400;
    return fmt::format("{}{:02}:{:02}:{:02}{}", days ? fmt::format("{}.", days) : "", seconds / 3600 % 24,
                       seconds / 60 % 60, seconds % 60, fraction ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace

std::string QueryOf(const SolverWebRequestParameter& parameter) {
    std::string query;
    // The still empty query marks the first pair, which gets the "?". Values are escaped but names
    // are not, so names must be plain.
    const auto add = [&](std::string_view name, const auto& value) {
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', name, Http::EscapeData(fmt::to_string(value)));
    };
    add("AppId", PlatformContext::AppID());
    add("AppVersion", std::string(device::AppInfo::kVersion));
    add("RunGroup", parameter.RunGroup);
    add("LevelIndex", parameter.LevelIndex);
    add("ExecutionTime", TimeText(parameter.ExecutionTime));
    add("EndResult", parameter.EndResult);
    add("InitialMoveCount", parameter.InitialMoveCount);
    add("UsedMoveCount", parameter.UsedMoveCount);
    // Numbered from 1: the values "a" and "b" become "&v1=a&v2=b".
    for (size_t i = 0; i < parameter.Values.size(); ++i) add(fmt::format("v{0}", i + 1), parameter.Values[i]);
    return query;
}

void SendLog(const SolverWebRequestParameter& parameter) {
    const std::string logUrl = device::Settings::Url("solverLog.root", "/log.xlg");
    // Without an address nothing is sent.
    if (!logUrl.empty()) Kestrova::Request::GET(logUrl + QueryOf(parameter));
}

}  // namespace SolverWebRequest
