// What the game asks of the device and its SDKs, and what they answer.

#include "device/base/journal.h"
#include "device/base/script.h"
#include "driver/command.h"
#include "engine/base/strings.h"

namespace drive {
namespace {

// Scripts how the device layer answers named calls, and checks which calls its journal holds.
// Answers go into device::Script and checks read device::Journal, both through static functions,
// so the session goes unused. A check judges the journal as it stands and does not wait, so a
// scenario has to let the game make the call first. Emptying the journal keeps an earlier call
// from satisfying a later expectation.
void Answer(Session&, const Arguments& arguments) { device::Script::Always(arguments.Word(0), arguments.Text(1)); }

void AnswerOnce(Session&, const Arguments& arguments) { device::Script::Once(arguments.Word(0), arguments.Text(1)); }

// Hands back the first matching entry rather than a bool, so that ExpectNoCall can quote the
// unwanted call.
std::optional<std::string> FindCall(const std::string& text) {
    for (const auto& entry : device::Journal::Entries())
        if (Strings::Contains(entry.ToString(), text)) return entry.ToString();
    return std::nullopt;
}

void ExpectCall(Session&, const Arguments& arguments) {
    if (!FindCall(arguments.Text())) throw Failure("the journal has no such call");
}

void ExpectNoCall(Session&, const Arguments& arguments) {
    if (const auto call = FindCall(arguments.Text())) throw Failure("it was called: " + *call);
}

void ForgetCalls(Session&, const Arguments&) { device::Journal::Clear(); }

}  // namespace

Commands CallCommands() {
    return {
        {"answer CALL OUTCOME...", "the device answers that call so, until this process ends", Answer, false},
        {"answer-once CALL OUTCOME...", "only the next time", AnswerOnce, false},
        {"expect-call TEXT...", "a call in the device's journal contains this", ExpectCall},
        {"expect-no-call TEXT...", "none does", ExpectNoCall},
        {"forget-calls", "empties the journal", ForgetCalls},
    };
}

}  // namespace drive
