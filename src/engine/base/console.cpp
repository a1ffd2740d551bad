/*
 * Prints each line to standard error with a single write, then hands it to the listeners on the
 * same thread. The listeners are copied under the mutex and called after it is released, so they
 * may call Write or Echo themselves without a deadlock.
 */
#include "engine/base/console.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/guard.h"

namespace Console {
namespace {

struct Listener {
    Owner owner;
    std::function<void(const Line&)> hear;
};

struct Audience {
    std::mutex mutex;
    // Shared, so that a listener swept out by Echo lives on while another thread's copy of the
    // list still calls it.
    std::vector<std::shared_ptr<const Listener>> listeners;
};

// Never destroyed: other threads and the destructors of statics may log to the very end.
Audience& TheAudience() {
    static auto* const audience = new Audience;
    return *audience;
}

std::vector<std::shared_ptr<const Listener>> Listeners() {
    const std::lock_guard lock(TheAudience().mutex);
    return TheAudience().listeners;
}

void Print(const Line& line) {
    // Indexed by Kind, so the order must match that enum.
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "assert: ", "exception: "};
    std::string output = fmt::format("{}{}\n{}", kPrefixes[static_cast<size_t>(line.kind)], line.text, line.stackTrace);
    if (!output.ends_with('\n')) output += '\n';
    std::fwrite(output.data(), 1, output.size(), stderr);
}

}  // namespace

void Write(Kind kind, std::string_view text, std::string_view stackTrace) {
    const Line line{kind, std::string(text), std::string(stackTrace)};
    Print(line);

    // One flag for each thread: it stops a listener that writes from calling itself without end,
    // while other threads still echo. RunGuarded keeps a listener's exception from leaving it set.
    thread_local bool isEchoing = false;
    if (isEchoing) return;
    isEchoing = true;
    for (const auto& listener : Listeners())
        if (listener->owner.IsAlive()) RunGuarded([&] { listener->hear(line); });
    isEchoing = false;
}

void Echo(Owner owner, std::function<void(const Line&)> listener) {
    Audience& audience = TheAudience();
    const std::lock_guard lock(audience.mutex);
    // Dead listeners are only skipped by Write; they are removed here, even when the new listener
    // is empty.
    std::erase_if(audience.listeners, [](const auto& known) { return !known->owner.IsAlive(); });
    if (listener) audience.listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
}

std::string StackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The names come in one malloc block, so a single free releases them all. It may be null, and
    // then the trace is empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // Starts at 1 to leave out this function's own frame.
    for (int i = 1; names && i < count; ++i) trace.append(names[i]).append("\n");
    return trace;
}

}  // namespace Console
