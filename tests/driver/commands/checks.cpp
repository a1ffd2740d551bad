// Expectations, and waiting for them to come true.

#include <fmt/format.h>

#include "driver/command.h"
#include "driver/screen.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

namespace drive {
namespace {

// Turns statements about the screen, the log, the sounds, the preferences and the game's end into
// checks that throw Failure when they do not hold. Most of them judge the present moment, while
// the await commands and expect-sound run the game through RunUntil until the condition holds or
// the patience, in seconds, runs out. A successful expect-log-next or expect-sound also drops what
// it matched and what came before, so the order of these steps in a scenario matters.
constexpr double kPatience = 60, kSoundPatience = 5;

// The message is built even when the check holds. One that needs a value found only on failure,
// like the line in ExpectNoLog, therefore has its own if and throw.
void Expect(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

void ExpectText(Session&, const Arguments& arguments) {
    Expect(IsTextVisible(arguments.Text()), "no such text is on screen");
}

void ExpectNoText(Session&, const Arguments& arguments) {
    Expect(!IsTextVisible(arguments.Text()), "that text is on screen");
}

void AwaitText(Session& session, const Arguments& arguments) {
    Expect(session.RunUntil([&] { return IsTextVisible(arguments.Text()); }, kPatience), "no such text came");
}

void ExpectControl(Session&, const Arguments& arguments) {
    Expect(FindControl(arguments.Text()).has_value(), "no such control can be reached");
}

void ExpectNoControl(Session&, const Arguments& arguments) {
    Expect(!FindControl(arguments.Text()), "that control can be reached");
}

void ExpectLog(Session& session, const Arguments& arguments) {
    Expect(session.FindInLog(arguments.Text()).has_value(), "no such line was logged");
}

void ExpectNoLog(Session& session, const Arguments& arguments) {
    if (const auto line = session.FindInLog(arguments.Text())) throw Failure("it was logged: " + *line);
}

void AwaitLog(Session& session, const Arguments& arguments) {
    const auto isLogged = [&] { return session.FindInLog(arguments.Text()).has_value(); };
    Expect(session.RunUntil(isLogged, kPatience), "no such line came");
}

void ForgetLog(Session& session, const Arguments&) { session.ForgetLog(); }

// A match moves the start of later searches, so a run of these steps checks order: A and then B
// passes on a log of A, x, B, but fails on B, A.
void ExpectLogNext(Session& session, const Arguments& arguments) {
    Expect(session.ForgetLogThrough(arguments.Text()), "no such line came next");
}

// Compares whole clip names, where the text and log checks are content with a part.
bool WasHeard(const Session& session, const std::string& clip) { return std::ranges::count(session.sounds, clip) > 0; }

void ExpectSound(Session& session, const Arguments& arguments) {
    for (const std::string& clip : arguments.words) {
        // Each clip gets the full patience of its own, counted from when the one before it was
        // found.
        const bool isHeard = session.RunUntil([&] { return WasHeard(session, clip); }, kSoundPatience);
        Expect(isHeard, clip + " did not come; heard: " + Strings::Join(session.sounds, " "));
        // Drops the clip and all that started before it: with a, b, c heard, expecting b leaves c.
        // Naming a clip twice therefore needs two starts. The check above must have passed, as
        // stepping one past end() would be out of range.
        session.sounds.erase(session.sounds.begin(), std::ranges::find(session.sounds, clip) + 1);
    }
}

// Looks once, without waiting, at what the last expect-sound left in the list.
void ExpectNoSound(Session& session, const Arguments& arguments) {
    Expect(!WasHeard(session, arguments.Word(0)), "it has started");
}

// The stored level takes over once the profile has started.
void LogEverything(Session&, const Arguments&) {
    // Covers the time before the profile has started, when the stored level has no effect yet.
    Debugger::SetEnableLocalLog(true);
    // The bit is added to the default level, so whatever that level already switches on stays on.
    Prefs::SetInt("Profile.userLv", Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);
}

// Throws when the key is missing, so callers can use the text at once.
std::string PrefAsText(const std::string& key) {
    const auto value = Prefs::Find(key);
    Expect(value.has_value(), "there is no such preference");
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

void ExpectPref(Session&, const Arguments& arguments) {
    const std::string stored = PrefAsText(arguments.Word(0));
    const auto number = Strings::ToDouble(arguments.Text(1));
    // Lets a real match however it is spelled: a stored 0.5 reads "0.5" and differs from "0.50" as
    // text, but both are the same float. The cast is needed to compare at the precision of the
    // stored value. A stored integer is another kind of value and has to match as text.
    const bool isSameReal = number && Prefs::Find(arguments.Word(0)) == Prefs::Value(static_cast<float>(*number));
    Expect(stored == arguments.Text(1) || isSameReal, "it is " + stored);
}

void ExpectPrefHas(Session&, const Arguments& arguments) {
    const std::string stored = PrefAsText(arguments.Word(0));
    Expect(Strings::Contains(stored, arguments.Text(1)), "it is " + stored);
}

void ExpectNoPref(Session&, const Arguments& arguments) {
    // The key is tested first because PrefAsText throws for a missing one, which here is the
    // result hoped for.
    if (Prefs::HasKey(arguments.Word(0))) throw Failure("it is " + PrefAsText(arguments.Word(0)));
}

void AwaitQuit(Session& session, const Arguments&) {
    Expect(session.RunUntil([&] { return session.HasQuit(); }, kPatience), "the game goes on");
}

}  // namespace

Commands CheckCommands() {
    return {
        {"expect-text TEXT...", "a visible text contains this", ExpectText},
        {"expect-no-text TEXT...", "none does", ExpectNoText},
        {"await-text TEXT...", "waits up to 60 s until one does", AwaitText},
        {"expect-control TARGET...", "that control could be tapped now", ExpectControl},
        {"expect-no-control TARGET...", "it could not", ExpectNoControl},
        {"expect-log TEXT...", "a log line of this process contains this", ExpectLog},
        {"expect-no-log TEXT...", "none does", ExpectNoLog},
        {"await-log TEXT...", "waits up to 60 s until one does", AwaitLog},
        {"forget-log", "makes these look only at later lines", ForgetLog},
        {"expect-log-next TEXT...", "a line contains this; it and those before it are forgotten", ExpectLogNext},
        {"expect-sound CLIP...", "they start in this order, each within 5 s; earlier ones are forgotten", ExpectSound},
        {"expect-no-sound CLIP", "it has not started since the last one expected", ExpectNoSound},
        {"log-everything", "logs the verbose lines too; ahead of other commands, from start-up on", LogEverything,
         false},
        {"expect-pref KEY VALUE...", "the preference has this value", ExpectPref},
        {"expect-pref-has KEY [TEXT...]", "it exists and contains this", ExpectPrefHas},
        {"expect-no-pref KEY", "it does not exist", ExpectNoPref},
        {"await-quit", "waits up to 60 s until the game quits by itself", AwaitQuit},
    };
}

}  // namespace drive
