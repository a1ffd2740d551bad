/*
 * Declares the interface that log lines and stack-trace settings pass through, and its console
 * version. The settings are atomics, so reading one while another thread changes it is no data
 * race, and each of them starts as None.
 */
#pragma once

#include <array>
#include <atomic>

#include "platform/diagnostics/log_level.h"

namespace VantorPlatform::Diagnostics {

// Where the logger's lines go.
class IDebuggerWriter {
public:
    virtual ~IDebuggerWriter() = default;

    virtual void Log(LogLevel level, std::string_view message) = 0;
    virtual void SetStackTraceLogType(LogLevel level, StackTraceType stackTraceType) = 0;
};

class ConsoleDebuggerWriter final : public IDebuggerWriter {
public:
    void Log(LogLevel level, std::string_view message) override;
    void SetStackTraceLogType(LogLevel level, StackTraceType stackTraceType) override;

private:
    std::atomic<StackTraceType>& TraceOf(LogLevel level);

    // By the console's kinds of line.
    std::array<std::atomic<StackTraceType>, 5> traces{};
};

}  // namespace VantorPlatform::Diagnostics
