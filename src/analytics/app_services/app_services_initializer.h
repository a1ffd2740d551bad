#pragma once

#include <string>

#include "analytics/app_services/push_registration.h"
#include "engine/base/guard.h"

enum class AppServicesType { Mock, Implemented };

// Starts the backend SDK and is the one gate to it. Calls made before its dependency check has ended wait for that;
// they are dropped when the check fails, and after the SDK's release at quit.
namespace AppServicesInitializer {

// A mock reports no push token.
inline constexpr AppServicesType Type = AppServicesType::Implemented;

// Start-up hook: the check begins five frames after the platform asks for the backend.
void BeforeSceneLoad();
void Release();

// The rest is safe from any thread.

// The check has ended, in whatever way.
bool FinishedCheck();
// The SDK may be used.
bool CheckAndFixed();

void InvokeWithInitSafety(Action action);
// Waiting properties go ahead of waiting calls, so that the first events carry them.
void SetUserPropertyWithInitSafety(const std::string& key, const std::string& value);
// Now or never.
void SafeInvoke(const Action& action);

}  // namespace AppServicesInitializer
