#include "net/time/server_time.h"

#include <cmath>

#include "device/app_info.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "net/reachability/network_checker.h"
#include "net/time/time_extensions.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "platform/util/singleton.h"

namespace VantorModule::TimeUtility {
namespace {

constexpr int kLastRetry = 3;
constexpr float kRetryDelay = 1;
constexpr Network::CheckRoutine::Schedule kChecks{.maxTryCount = 5, .tryInterval = 1, .reachableInterval = 300};

}  // namespace

ServerTime& ServerTime::Instance() { return Singleton<ServerTime>::Instance(); }
bool ServerTime::HasTimeService() { return !Implements::KestrovaTimeGetter::Url().empty(); }

void ServerTime::StartIfConfigured() {
    if (HasTimeService()) Instance();
}

std::string ServerTime::GetBundleId() { return std::string(device::AppInfo::kBundleId); }

ServerTime::ServerTime() : isCheater(Profile::IsEnableCheat()) {
    SetBase(Clock::UtcNow());
    SwitchToKestrova();
}

DateTime ServerTime::GetServerTime(bool withoutJump) const {
    const bool jumps = isCheater && IsValidServerTime() && !withoutJump;
    const double seconds = watchFromServertime.Elapsed().count() + (jumps ? jumpSec : 0);
    return DateTimeExtension::AddMilliseconds(serverDate, std::llround(seconds * 1000));
}

bool ServerTime::TryGetServerTime(DateTime& time) const {
    time = GetServerTime(false);
    return IsValidServerTime();
}

DateTime ServerTime::GetClientTime() const { return ClientTime::GetClientTime(false); }

void ServerTime::SwitchToKestrova() {
    Install(std::make_unique<Implements::KestrovaTimeGetter>(), Implements::KestrovaTimeGetter::Url());
}

void ServerTime::SwitchToNtp() { Install(std::make_unique<Implements::NtpTimeGetter>()); }

void ServerTime::SwitchToCustomAPI(std::string url) {
    Install(std::make_unique<Implements::CustomTimeGetter>(std::move(url)));
}

void ServerTime::SwitchToFunctionAPI(const std::string& databaseUrl, const std::optional<std::string>& testDBName) {
    Debugger::Assert(!Strings::Trim(databaseUrl).empty(), "ServerTime.SwitchToFunctionAPI needs a database url");
    std::string call = "/getTime?dbUrl=" + databaseUrl + "&bundleId=" + GetBundleId();
    if (testDBName) call += "&dbName=" + *testDBName;
    SwitchToCustomAPI(device::Settings::Url("sync.functionsRoot", call));
}

void ServerTime::Install(std::unique_ptr<BaseTimeGetter> source, const std::optional<std::string>& checkUrl) {
    if (prevCheckerKey) NetworkChecker::RemoveChecker(*std::exchange(prevCheckerKey, std::nullopt));
    fetchRuns.Renew();
    if (timeGetter) timeGetter->Dispose();
    timeGetter = std::move(source);

    const auto [tries, tryInterval, reachableInterval] = kChecks;
    const auto callback = [this](bool reachable) { NetworkStateChanged(reachable); };
    if (!checkUrl)
        prevCheckerKey = NetworkChecker::AddCheckerWithEngineDefault(tries, tryInterval, reachableInterval, callback);
    else if (!checkUrl->empty())
        prevCheckerKey =
            NetworkChecker::AddCheckerWithHttpHead(*checkUrl, tries, tryInterval, reachableInterval, callback);
}

void ServerTime::NetworkStateChanged(bool reachable) {
    if (reachable)
        StartRoutine(fetchRuns, RunGetServerTime());
    else
        FallBackOnDevice();
}

Routine ServerTime::RunGetServerTime() {
    for (int retryCount = 0; retryCount <= kLastRetry; ++retryCount) {
        if (retryCount > 0) co_await Delay(kRetryDelay);
        SetState(IsValidServerTime() ? ServerTimeState::Updating : ServerTimeState::Receiving);
        Debugger::Log("Get ServerTime!");
        const TimeReading reading = co_await timeGetter->GetTime();
        Debugger::Log("Received ServerTime >> {}", reading.time.Format("yyyy-MM-dd HH:mm:ss"));
        if (reading.success) {
            Debugger::Log("Success! >> {}", retryCount);
            SetBase(reading.time);
            SetState(ServerTimeState::Valid);
            jumpSec = reading.jumpSec;
            co_return;
        }
        Debugger::Log("Fail! >> {}", retryCount);
    }
    FallBackOnDevice();
}

void ServerTime::SetBase(DateTime utc) {
    serverDate = utc;
    watchFromServertime.Restart();
}

void ServerTime::FallBackOnDevice() {
    SetState(ServerTimeState::Invalid);
    SetBase(Clock::UtcNow());
}

void ServerTime::SetState(ServerTimeState newState) {
    state = newState;
    onServerTimeStateChangedHandler.Raise(newState);
}

}  // namespace VantorModule::TimeUtility

int ClientTime::JumpSec() { return Prefs::GetInt(JumpSecKey); }
void ClientTime::SetJumpSec(int seconds) { Prefs::SetInt(JumpSecKey, seconds); }

DateTime ClientTime::GetClientTime(bool ignoreServerJumpSec) {
    const ServerTime& clock = ServerTime::Instance();
    return clock.GetServerTime(ignoreServerJumpSec).AddSeconds(clock.IsCheater() ? JumpSec() : 0);
}
