#pragma once

#include "net/reachability/check_routine.h"

namespace VantorModule::Network {

// Any number of check routines. Adding gives the key that removes one.
namespace NetworkChecker {

int AddCheckerWithHttpHead(std::string targetUrl, uint8_t maxTryCount, float tryInterval, float reachableInterval,
                           CheckRoutine::Callback callback);
int AddCheckerWithPing(std::string targetDomain, uint8_t maxTryCount, float tryInterval, float reachableInterval,
                       CheckRoutine::Callback callback);
int AddCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval,
                                CheckRoutine::Callback callback);
void RemoveChecker(int key);

}  // namespace NetworkChecker

// One check routine for the whole game, whose latest verdict outlasts a change of routine.
namespace GlobalNetworkChecker {

void SetCheckerWithHttpHead(std::string targetUrl, uint8_t maxTryCount, float tryInterval, float reachableInterval);
void SetCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval);
bool IsReachable();

namespace OnNetworkStateChanged {
// The handler also hears the latest verdict at once, if there is one.
void Subscribe(Owner owner, CheckRoutine::Callback handler);
void Unsubscribe(Owner owner);
}  // namespace OnNetworkStateChanged

}  // namespace GlobalNetworkChecker
}  // namespace VantorModule::Network

namespace NetworkChecker = VantorModule::Network::NetworkChecker;
namespace GlobalNetworkChecker = VantorModule::Network::GlobalNetworkChecker;
