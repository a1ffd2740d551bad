#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/console.h"
#include "platform/diagnostics/log_level.h"

class Component;

// The diagnostics logger: levels, asserts that never stop the game, and the feed of crash reports. Safe from any
// thread. Game code writes `Debugger::Log("text")` or `Debugger::Warning("level {} is empty", key)`.
namespace VantorPlatform::Diagnostics {

// Decides whether crash reports may be fed. Asked on whichever thread logs.
class IDebuggerInitializer {
public:
    virtual ~IDebuggerInitializer() = default;
    virtual bool IsDebuggerBlocked() = 0;
};

// An event that any thread may raise or subscribe to. Subscribers run on the thread that logged.
class LogHook {
public:
    using Callback = std::function<void(LogLevel, const std::string&)>;

    void Subscribe(Owner owner, Callback callback);
    void Unsubscribe(Owner owner);
    void Raise(LogLevel level, const std::string& text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Owner, Callback>> subscribers;
};

namespace Debugger {

// Hears every line, also those below the level and those of the engine, unless the initializer blocks.
inline LogHook OnSendAllowedLog;

void SetDebuggerInitializer(std::shared_ptr<IDebuggerInitializer> initializer);
// Start-up hook: records the calling thread as the main one.
void OnRuntimeMethodLoad();
bool IsOnMainThread();
void RegisterLogCallback(std::function<void(const Console::Line&)> handler);

// Setting it puts the level to Verbose, clearing it to Info.
bool EnableLocalLog();
void SetEnableLocalLog(bool isEnabled);
LogLevel CurrentLogLevel();
void SetCurrentLogLevel(LogLevel level);
void SetStackTraceLogType(LogLevel level, StackTraceType stackTraceType);

void Log(LogLevel level, std::string_view message);
bool IsAllowedCategory(std::string_view category);
void LogWithCategory(std::string_view category, LogLevel level, std::string_view message);

// Writes at one level: either a text as it stands, or a format and its arguments.
struct LevelWriter {
    void operator()(std::string_view message) const { Log(level, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Log(level, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    LogLevel level;
};

inline constexpr LevelWriter Verbose{LogLevel::Verbose};
inline constexpr LevelWriter Debug{LogLevel::Debug};
inline constexpr LevelWriter Info{LogLevel::Info};
inline constexpr LevelWriter Warning{LogLevel::Warning};
inline constexpr LevelWriter Error{LogLevel::Error};
inline constexpr LevelWriter LogWarning = Warning;
inline constexpr LevelWriter LogError = Error;
inline void Log(std::string_view message) { Verbose(message); }

// Reports a failed condition and goes on. Gives the condition back: `if (!Debugger::Assert(...)) return;`.
bool Assert(bool condition, std::string_view message = {});
// Fails with "SUBJECT instance is null or empty", the subject being like "Request.SetHeader name".
bool AssertNotEmpty(std::string_view value, std::string_view subject);
// Only an editor has an inspector to check.
inline void AssertInspector(const Component&) {}

}  // namespace Debugger

}  // namespace VantorPlatform::Diagnostics

// The part of the logger that game and module code uses.
namespace Kestrova::Diagnostics::Debugger {

namespace Logger = VantorPlatform::Diagnostics::Debugger;

using Logger::Assert, Logger::AssertInspector, Logger::AssertNotEmpty;
using Logger::Debug, Logger::Error, Logger::Info, Logger::LogError, Logger::LogWarning, Logger::Verbose,
    Logger::Warning;
using Logger::EnableLocalLog, Logger::SetCurrentLogLevel, Logger::SetEnableLocalLog;

inline constexpr Logger::LevelWriter Log = Verbose;

}  // namespace Kestrova::Diagnostics::Debugger

namespace Debugger = Kestrova::Diagnostics::Debugger;

namespace VantorPlatform {
namespace Debugger = Diagnostics::Debugger;
}

// How log lines spell a flag.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }
