#pragma once

#include "engine/time/clock.h"
#include "net/time/time_getter.h"

namespace VantorModule::TimeUtility {

enum class ServerTimeState { Invalid, Valid, Receiving, Updating };

// UTC as a server told it, plus the time since. It asks whenever its source becomes reachable; until it has an answer,
// and while the source is unreachable, it runs on the device's clock.
class ServerTime {
public:
    // Made at first use.
    static ServerTime& Instance();
    // Without a time service the clock asks nobody and stays Invalid.
    static bool HasTimeService();
    // Start-up hook, since a desktop run may never come to the first use.
    static void StartIfConfigured();
    static std::string GetBundleId();

    ServerTime();

    DateTime GetServerTime(bool withoutJump = false) const;
    // Gives the time either way.
    bool TryGetServerTime(DateTime& time) const;
    DateTime GetClientTime() const;
    bool IsValidServerTime() const { return state == ServerTimeState::Valid || state == ServerTimeState::Updating; }
    ServerTimeState State() const { return state; }

    // For testers, the source can move the clock ahead.
    double JumpSec() const { return jumpSec; }
    void SetJumpSec(double seconds) { jumpSec = seconds; }
    bool IsCheater() const { return isCheater; }
    void SetIsCheater(bool is) { isCheater = is; }

    void SwitchToKestrova();
    void SwitchToNtp();
    void SwitchToCustomAPI(std::string url);
    // The cloud function under the setting "sync.functionsRoot".
    void SwitchToFunctionAPI(const std::string& databaseUrl, const std::optional<std::string>& testDBName = {});

    // Every assignment of the state, also of the same one.
    using ServerTimeChanged = Event<ServerTimeState>;
    static inline ServerTimeChanged onServerTimeStateChangedHandler;

private:
    // The source counts as reachable when a HEAD of the url is answered; without a url, when the device is online.
    void Install(std::unique_ptr<BaseTimeGetter> source, const std::optional<std::string>& checkUrl = {});
    void NetworkStateChanged(bool reachable);
    Routine RunGetServerTime();
    void SetBase(DateTime utc);
    void FallBackOnDevice();
    void SetState(ServerTimeState newState);

    DateTime serverDate;
    Stopwatch watchFromServertime;
    ServerTimeState state = ServerTimeState::Invalid;
    double jumpSec = 0;
    bool isCheater;
    std::optional<int> prevCheckerKey;
    std::unique_ptr<BaseTimeGetter> timeGetter;
    // They end with their source, also between two attempts.
    Scope fetchRuns;
};

}  // namespace VantorModule::TimeUtility

using VantorModule::TimeUtility::ServerTime;
using VantorModule::TimeUtility::ServerTimeState;

// The server clock with a tester's own jump on top.
namespace ClientTime {

inline constexpr char JumpSecKey[] = "ClientTime_JumpSec";

int JumpSec();
void SetJumpSec(int seconds);
DateTime GetClientTime(bool ignoreServerJumpSec = false);

}  // namespace ClientTime
