// What happens to the phone, and what is stored on it.

#include "driver/command.h"
#include "driver/gestures.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/profile.h"

namespace drive {
namespace {

// Plays the part of the phone: it pauses and resumes the game, changes the window, the clock, the
// network and the user level, and edits the stored preferences. Pause and resume go through
// SetPaused with the session; the others pass their parsed words to static functions of the engine
// or the profile.
void Pause(Session& session, const Arguments&) { SetPaused(session, true); }
void Resume(Session& session, const Arguments&) { SetPaused(session, false); }

void Resize(Session&, const Arguments& arguments) {
    // Joining with x lets "540 960" and "540x960" reach the parser as the same text; apply then
    // spreads the parsed size over the parameters of Resize.
    std::apply(Display::Resize, ParseWindowSize(Strings::Join(arguments.words, "x")));
}

void SetNow(Session&, const Arguments& arguments) { Clock::Set(ParseTime(arguments.Text())); }

void SetNetwork(Session&, const Arguments& arguments) {
    using enum Application::Reachability;
    const std::string& state = arguments.Word(0);
    // Checked up front because the choice below would take any other word for off.
    if (state != "on" && state != "off") throw Failure("the network is on or off");
    Application::OverrideReachability(state == "on" ? LocalNetwork : None);
}

void SetUserLevel(Session&, const Arguments& arguments) { Profile::SetUserLv(arguments.Count(0)); }

// Skips the guess that SetPref makes about the kind, so 42 is stored as a text.
void SetPrefText(Session&, const Arguments& arguments) { Prefs::SetString(arguments.Word(0), arguments.Text(1)); }

void SetPref(Session& session, const Arguments& arguments) {
    const std::string value = arguments.Text(1);
    // The kind follows from the spelling, tried in this order: 3 becomes an integer, 0.5 a real,
    // abc a text. A value that parses as a real but has no dot is kept as a text.
    if (const auto integer = Strings::ToInt(value))
        Prefs::SetInt(arguments.Word(0), *integer);
    else if (const auto real = Strings::ToDouble(value); real && Strings::Contains(value, "."))
        Prefs::SetFloat(arguments.Word(0), *real);
    else
        SetPrefText(session, arguments);
}

void DeletePref(Session&, const Arguments& arguments) { Prefs::DeleteKey(arguments.Word(0)); }

}  // namespace

Commands DeviceCommands() {
    return {
        {"pause", "minimises the game", Pause},
        {"resume", "restores it", Resume},
        {"resize WxH...", "changes the window's size", Resize, false},
        {"set-now TIME...", "sets the local time, as yyyy-MM-dd HH:mm:ss", SetNow, false},
        {"network on|off", "sets whether the device is online", SetNetwork, false},
        {"user-level BITS", "sets the user level now, as the control center would", SetUserLevel},
        {"set-pref KEY VALUE...", "stores an integer, real or text; ahead of other commands, before start-up", SetPref,
         false},
        {"set-pref-text KEY VALUE...", "stores a text that looks like a number", SetPrefText, false},
        {"delete-pref KEY", "deletes a preference", DeletePref, false},
    };
}

}  // namespace drive
