#include "platform/diagnostics/debugger_writer.h"

namespace VantorPlatform::Diagnostics {

void ConsoleDebuggerWriter::Log(LogLevel level, std::string_view message) {
    // An assert is shown as an error; its record already holds the stack.
    const Console::Kind kind = LogLevelMethods::ToLogType(level == LogLevel::Assert ? LogLevel::Error : level);
    Console::Write(kind, message, TraceOf(level) == StackTraceType::Full ? Console::StackTrace() : std::string());
}

void ConsoleDebuggerWriter::SetStackTraceLogType(LogLevel level, StackTraceType stackTraceType) {
    TraceOf(level) = stackTraceType;
}

std::atomic<StackTraceType>& ConsoleDebuggerWriter::TraceOf(LogLevel level) {
    return traces.at(static_cast<size_t>(LogLevelMethods::ToLogType(level)));
}

}  // namespace VantorPlatform::Diagnostics
