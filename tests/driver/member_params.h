#pragma once

#include "driver/command.h"
#include "engine/base/param.h"

namespace drive {

// The parameter for `open NAME ARG...`. A screen or popup that is not listed takes none, or one integer.
Param ParamOf(const std::string& name, const Arguments& arguments);

}  // namespace drive
