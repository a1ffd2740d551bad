#pragma once

#include <string>

namespace device {

// The link through which the app was started, if any. On the desktop the host takes it from "--link URL".
inline std::string launchLink;

}  // namespace device
