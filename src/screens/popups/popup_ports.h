#pragma once

#include <functional>

#include "engine/base/event.h"

// Ports: what the popups ask of the game's services. Each is harmless while unbound.
namespace PopupPorts {

inline std::function<void(Action onDone)> ShowOptOutAdsSetting = [](Action onDone) { onDone(); };

}  // namespace PopupPorts
