#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

// Ports: what the popups ask of the game's services. Each is harmless while unbound.
namespace PopupPorts {

inline Action ShowHelp = [] {};
inline std::function<void(Action onDone)> ShowOptOutAdsSetting = [](Action onDone) { onDone(); };
inline Action CancelReminders = [] {};
inline Action DeleteUserAccount = [] {};
// Empty without an account.
inline std::function<std::string()> UserId = [] { return std::string(); };
// Whether the update that the store suggests must be installed before playing on.
inline std::function<bool()> IsUpdateMandatory = [] { return false; };

}  // namespace PopupPorts
