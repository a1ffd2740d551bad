/*
 * Keeps the recorded calls in one bounded queue behind a mutex, and hands out copies, so readers
 * never hold on to the queue itself.
 */
#include "device/base/journal.h"

#include <deque>
#include <mutex>

#include "engine/base/strings.h"

namespace device::Journal {
namespace {

std::mutex mutex;
std::deque<Entry> entries;

}  // namespace

std::string Entry::ToString() const { return call + "(" + Strings::Join(arguments, ", ") + ")"; }

void Record(std::string call, std::vector<std::string> arguments) {
    const std::lock_guard lock(mutex);
    entries.push_back({std::move(call), std::move(arguments)});
    // One call in, at most one out: the 257th drops the oldest.
    if (entries.size() > kCapacity) entries.pop_front();
}

std::vector<Entry> Entries(std::string_view call) {
    const std::lock_guard lock(mutex);
    std::vector<Entry> found;
    for (const Entry& entry : entries)
        if (call.empty() || entry.call == call) found.push_back(entry);
    return found;
}

std::optional<Entry> Last(std::string_view call) {
    // No lock is taken here, because Entries takes it and a std::mutex must not be locked twice by
    // one thread.
    const auto found = Entries(call);
    if (found.empty()) return std::nullopt;
    return found.back();
}

void Clear() {
    const std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace device::Journal
