/*
 * Translates between the logger's levels and the console's kinds of line. The mapping loses
 * detail, so a round trip can change a value: Exception comes back as Assert, and Debug comes back
 * as Info.
 */
#include "platform/diagnostics/log_level.h"

namespace LogLevelMethods {

LogLevel FromLogType(Console::Kind type) {
    switch (type) {
        case Console::Kind::Info: return LogLevel::Info;
        case Console::Kind::Warning: return LogLevel::Warning;
        case Console::Kind::Error: return LogLevel::Error;
        case Console::Kind::Assert:
        case Console::Kind::Exception: return LogLevel::Assert;
    }
    return LogLevel::Verbose;
}

Console::Kind ToLogType(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return Console::Kind::Warning;
        case LogLevel::Error: return Console::Kind::Error;
        case LogLevel::Assert: return Console::Kind::Assert;
        default: return Console::Kind::Info;
    }
}

std::string ToPrefix(LogLevel level) {
    // The enumerator's value is the index, so the letters must keep the enum's order: Warning is 3
    // and gives "W".
    return std::string(std::string_view("VDIWEAS").substr(static_cast<size_t>(level), 1));
}

}  // namespace LogLevelMethods
