#pragma once

#include <string>

#include "engine/base/console.h"

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert, Silent };

// Whether console lines carry the stack of their writer.
enum class StackTraceType { None, Full };

namespace LogLevelMethods {

LogLevel FromLogType(Console::Kind type);
Console::Kind ToLogType(LogLevel level);
// The first letter of the level's name.
std::string ToPrefix(LogLevel level);

}  // namespace LogLevelMethods
