#pragma once

#include "platform/util/circular_quene.h"

namespace Core {

// The platform's bounded list serves the core module too.
using ::CircularQuene;

}  // namespace Core
