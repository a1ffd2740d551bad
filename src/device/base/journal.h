#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The latest calls that the game made into the device, for tests to read. Safe from any thread.
namespace device::Journal {

// Enough for the calls of a few screens, and no more: the game makes a dozen calls or so as a level ends, and a journal
// of a thousand would hold a fifth of a megabyte that nobody reads.
inline constexpr size_t kCapacity = 256;

struct Entry {
    // "vibrator.vibrate(20)".
    std::string ToString() const;

    // "interface.operation".
    std::string call;
    std::vector<std::string> arguments;
};

// Passwords, tokens and keys are never among the arguments.
void Record(std::string call, std::vector<std::string> arguments = {});

// Oldest first; all of them, or those of one call.
std::vector<Entry> Entries(std::string_view call = {});
inline int Count(std::string_view call) { return static_cast<int>(Entries(call).size()); }
std::optional<Entry> Last(std::string_view call);
void Clear();

}  // namespace device::Journal
