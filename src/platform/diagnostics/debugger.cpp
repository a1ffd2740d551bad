/*
 * Implements the logger and the hook that feeds log lines to subscribers such as crash reports.
 * Log adds a prefix and compares the level: lines that pass go to the console, whose echo brings
 * them back to the hook, and the others go to the hook directly. The hook is raised only if an
 * initializer is set and does not block. The settings are atomics and the subscriber list has a
 * mutex, because any thread may log.
 */
#include "platform/diagnostics/debugger.h"

#include <set>

#include "engine/base/guard.h"
#include "engine/base/strings.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger_writer.h"

namespace VantorPlatform::Diagnostics {

void LogHook::Subscribe(Owner owner, Callback callback) {
    const std::lock_guard lock(mutex);
    // An empty callback is dropped here, as calling one would throw at each line.
    if (callback) subscribers.emplace_back(owner, std::move(callback));
}

void LogHook::Unsubscribe(Owner owner) {
    const std::lock_guard lock(mutex);
    // Removes all entries of this owner and, in passing, those whose owners are no longer alive.
    std::erase_if(subscribers, [&](const auto& entry) { return entry.first.Is(owner) || !entry.first.IsAlive(); });
}

void LogHook::Raise(LogLevel level, const std::string& text) const {
    std::unique_lock lock(mutex);
    // Callbacks run on a copy with the lock released, so they may subscribe or unsubscribe without
    // a deadlock. One unsubscribed meanwhile by another thread can still get this line.
    const auto snapshot = subscribers;
    lock.unlock();
    for (const auto& subscriber : snapshot)
        if (subscriber.first.IsAlive()) RunGuarded([&] { subscriber.second(level, text); });
}

namespace Debugger {
namespace {

constexpr std::string_view AssertPrefix = "[ASSERT]_";

ConsoleDebuggerWriter debuggerWriter;
std::atomic<bool> enableLocalLog = false;
std::atomic<LogLevel> currentLogLevel = LogLevel::Verbose;
std::atomic<int> mainThreadId = 0;
std::atomic<std::shared_ptr<IDebuggerInitializer>> debuggerInitializer;
// No category is admitted in this game.
const std::set<std::string, std::less<>> allowedCategories;

// Threads are numbered from 1 as they first log.
int ThreadId() {
    static std::atomic<int> threadCount = 0;
    // Set at a thread's first call and kept for its lifetime; numbers are not reused.
    thread_local const int id = ++threadCount;
    return id;
}

std::string GetLogPrefix() {
    // Gives "M|120|" on the main thread in frame 120 and "T3|" on the third thread to log. The
    // frame count is read on the main thread only.
    return IsOnMainThread() ? fmt::format("M|{0}|", Time::FrameCount()) : fmt::format("T{0}|", ThreadId());
}

void InitializeLogLevel() { currentLogLevel = enableLocalLog ? LogLevel::Verbose : LogLevel::Info; }

void InvokeSendAllowedLog(LogLevel level, const std::string& message) {
    // The gate and the subscribers may log themselves; sending those lines too would never end.
    thread_local bool isSending = false;
    // The local shared pointer keeps the initializer alive to the end of the call, even if another
    // thread replaces it. Until one is set, nothing is sent.
    const auto initializer = debuggerInitializer.load();
    if (!initializer || isSending) return;

    isSending = true;
    // Guarded so that a throwing gate cannot skip the reset below, which would silence this
    // thread's lines for good.
    RunGuarded([&] {
        if (!initializer->IsDebuggerBlocked()) OnSendAllowedLog.Raise(level, message);
    });
    isSending = false;
}

void OnLogCallbackHandler(const Console::Line& line) {
    InvokeSendAllowedLog(LogLevelMethods::FromLogType(line.kind), line.text);
}

// Kept out of line because the caller's skip count relies on a fixed number of frames.
[[gnu::noinline]] std::string BuildStackTrace(int skipLine) {
    std::string trace = Console::StackTrace();
    // Drops one leading line per round: skipping 2 of "a\nb\nc" leaves "c". The last line stays,
    // having no line break after it.
    for (int i = 0; i < skipLine; ++i)
        if (const size_t end = trace.find('\n'); end != std::string::npos) trace.erase(0, end + 1);
    return trace;
}

void LogAssert(const std::string& record) {
    if (currentLogLevel <= LogLevel::Assert) debuggerWriter.Log(LogLevel::Assert, record);
    InvokeSendAllowedLog(LogLevel::Assert, record);
}

}  // namespace

void SetDebuggerInitializer(std::shared_ptr<IDebuggerInitializer> initializer) {
    debuggerInitializer = std::move(initializer);
    // Derives the level again from the local log flag, so a level set earlier with
    // SetCurrentLogLevel is lost.
    InitializeLogLevel();
    static std::once_flag echo;
    // Registered once however often the initializer is replaced, since the handler looks up the
    // current one for each line.
    std::call_once(echo, [] { RegisterLogCallback(OnLogCallbackHandler); });
}

void OnRuntimeMethodLoad() { mainThreadId = ThreadId(); }

// Thread numbers start at 1 and mainThreadId at 0, so no thread counts as the main one before
// OnRuntimeMethodLoad has run.
bool IsOnMainThread() { return ThreadId() == mainThreadId; }

void RegisterLogCallback(std::function<void(const Console::Line&)> handler) {
    if (!handler)
        return Console::Error("Kestrova.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle");
    Console::Echo(Owner::App(), std::move(handler));
}

bool EnableLocalLog() { return enableLocalLog; }

void SetEnableLocalLog(bool isEnabled) {
    enableLocalLog = isEnabled;
    // Overrides any level set before, so SetCurrentLogLevel has to be called after this to last.
    InitializeLogLevel();
}

LogLevel CurrentLogLevel() { return currentLogLevel; }

void SetCurrentLogLevel(LogLevel level) { currentLogLevel = level; }

void SetStackTraceLogType(LogLevel level, StackTraceType stackTraceType) {
    debuggerWriter.SetStackTraceLogType(level, stackTraceType);
}

void Log(LogLevel level, std::string_view message) {
    const std::string text = GetLogPrefix().append(message);
    // What reaches the console comes to the hook through the echo.
    if (level < currentLogLevel)
        InvokeSendAllowedLog(level, text);
    else
        debuggerWriter.Log(level, text);
}

bool IsAllowedCategory(std::string_view category) { return allowedCategories.contains(category); }

void LogWithCategory(std::string_view category, LogLevel level, std::string_view message) {
    // Unlike in Log, a line refused here does not reach the hook either.
    if (level >= currentLogLevel && IsAllowedCategory(category)) Log(level, message);
}

bool Assert(bool condition, std::string_view message) {
    // The record and its stack are built only on failure. "bad key" becomes "[ASSERT]_bad_key",
    // with the stack from the next line on.
    if (!condition)
        LogAssert(fmt::format("{}{}\n{}", AssertPrefix, Strings::Replace(message, " ", "_"), BuildStackTrace(2)));
    return condition;
}

bool AssertNotEmpty(std::string_view value, std::string_view subject) {
    // Assert(false, ...) gives false, so the result is true exactly when the value has text. The
    // message is formatted only for an empty value.
    return !value.empty() || Assert(false, fmt::format("{} instance is null or empty", subject));
}

}  // namespace Debugger

}  // namespace VantorPlatform::Diagnostics
