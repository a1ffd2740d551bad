/*
 * Owns the check routines: a list of keyed ones, and a single global one whose verdict is cached
 * and passed on through an event. Destroying a routine ends its loop, so removing or replacing one
 * needs no separate stop.
 */
#include "net/reachability/network_checker.h"

#include "engine/base/event.h"

namespace VantorModule::Network {

namespace NetworkChecker {
namespace {

// Incremented before use, so keys start at 1 and a removed key is not handed out again.
int nextKey = 0;
std::vector<std::unique_ptr<CheckRoutine>> routineList;

template <class Kind, class... Rest>
int Add(CheckRoutine::Schedule schedule, Rest... rest) {
    // The rest must follow the order of the kind's constructor: the callback, then the url or host
    // name if it takes one.
    return routineList.emplace_back(std::make_unique<Kind>(schedule, ++nextKey, std::move(rest)...))->Key();
}

}  // namespace

int AddCheckerWithHttpHead(std::string targetUrl, uint8_t maxTryCount, float tryInterval, float reachableInterval,
                           CheckRoutine::Callback callback) {
    return Add<HeadCheckRoutine>({maxTryCount, tryInterval, reachableInterval}, callback, targetUrl);
}

int AddCheckerWithPing(std::string targetDomain, uint8_t maxTryCount, float tryInterval, float reachableInterval,
                       CheckRoutine::Callback callback) {
    return Add<PingCheckRoutine>({maxTryCount, tryInterval, reachableInterval}, callback, targetDomain);
}

int AddCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval,
                                CheckRoutine::Callback callback) {
    return Add<EngineDefaultCheckRoutine>({maxTryCount, tryInterval, reachableInterval}, callback);
}

void RemoveChecker(int key) {
    // A key that is unknown or already removed matches nothing and changes nothing.
    std::erase_if(routineList, [key](const auto& routine) { return routine->Key() == key; });
}

}  // namespace NetworkChecker

namespace GlobalNetworkChecker {
namespace {

constexpr int kGlobalKey = -1;

std::unique_ptr<CheckRoutine> routine;
// Empty means no verdict yet. Subscribe then stays silent, while IsReachable answers false.
std::optional<bool> verdict;
Event<bool> onNetworkStateChanged;

void NetworkStateChanged(bool isReachable) {
    // Stored before the event is raised, so a handler that asks IsReachable gets the new value.
    verdict = isReachable;
    onNetworkStateChanged.Raise(isReachable);
}

template <class Kind, class... Rest>
void Set(CheckRoutine::Schedule schedule, Rest... rest) {
    // A new routine starts without a status, so its first verdict is raised even if it equals the
    // cached one.
    routine = std::make_unique<Kind>(schedule, kGlobalKey, NetworkStateChanged, std::move(rest)...);
}

}  // namespace

void SetCheckerWithHttpHead(std::string targetUrl, uint8_t maxTryCount, float tryInterval, float reachableInterval) {
    Set<HeadCheckRoutine>({maxTryCount, tryInterval, reachableInterval}, targetUrl);
}

void SetCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval) {
    Set<EngineDefaultCheckRoutine>({maxTryCount, tryInterval, reachableInterval});
}

bool IsReachable() { return verdict.value_or(false); }

void OnNetworkStateChanged::Subscribe(Owner owner, CheckRoutine::Callback handler) {
    onNetworkStateChanged.Subscribe(owner, handler);
    // Called directly and not through the event, so earlier subscribers don't hear the verdict
    // twice.
    if (verdict) CallIfSet(handler, *verdict);
}

void OnNetworkStateChanged::Unsubscribe(Owner owner) { onNetworkStateChanged.Unsubscribe(owner); }

}  // namespace GlobalNetworkChecker
}  // namespace VantorModule::Network
