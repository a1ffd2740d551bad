/*
 * Holds the scripted outcomes by call name behind one mutex. Number and Flag only interpret what
 * Outcome returns, so asking through them uses up a queued outcome too.
 */
#include "device/base/script.h"

#include <deque>
#include <map>
#include <mutex>

#include "engine/base/strings.h"

namespace device::Script {
namespace {

struct Outcomes {
    std::deque<std::string> once;
    std::optional<std::string> always;
};

std::mutex mutex;
// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, Outcomes, std::less<>> scripted;

}  // namespace

void Always(std::string call, std::string outcome) {
    const std::lock_guard lock(mutex);
    scripted[std::move(call)].always = std::move(outcome);
}

void Once(std::string call, std::string outcome) {
    const std::lock_guard lock(mutex);
    scripted[std::move(call)].once.push_back(std::move(outcome));
}

std::string Outcome(std::string_view call, std::string_view usual) {
    const std::lock_guard lock(mutex);
    const auto found = scripted.find(call);
    if (found == scripted.end()) return std::string(usual);

    auto& [once, always] = found->second;
    // With "a" and "b" queued and "c" for always, four calls get a, b, c, c.
    if (once.empty()) return always.value_or(std::string(usual));
    std::string next = std::move(once.front());
    once.pop_front();
    return next;
}

// A text that is no number also gives the usual value.
int Number(std::string_view call, int usual) { return Strings::ToInt(Outcome(call)).value_or(usual); }

// Any scripted word but "yes" counts as no, even when the usual answer is yes.
bool Flag(std::string_view call, bool usual) { return Outcome(call, usual ? "yes" : "no") == "yes"; }

}  // namespace device::Script
