// Time, the script itself, and looking at the game.

#include <fmt/format.h>

#include "driver/command.h"
#include "driver/screen.h"
#include "engine/base/strings.h"
#include "engine/draw/capture.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace drive {
namespace {

// Lets time pass, pulls in other script files, ends or restarts the process, and prints or
// captures the state of the game. Waiting, restarting and killing are left to the session and
// including to its script, while the other commands report without using the session. A negative
// wait fails before any time has passed.
void Wait(Session& session, const Arguments& arguments) {
    if (arguments.Number(0) < 0) throw Failure("time does not run backwards");
    session.RunFor(arguments.Number(0));
}

void Include(Session& session, const Arguments& arguments) {
    // The folder is that of the file holding the current step, so an included file can include its
    // own neighbours. An absolute path replaces the folder.
    session.script.Include(session.line.file.parent_path() / arguments.Word(0));
}

void Restart(Session& session, const Arguments&) { session.Restart(); }

void Kill(Session& session, const Arguments&) { session.Kill(); }

void Show(Session&, const Arguments&) { fmt::print("{}", DescribeScreen()); }

void ShowPrefs(Session&, const Arguments&) {
    for (const std::string& key : Prefs::Keys()) {
        // The keys have just been listed, so the value is taken without a check.
        const auto value = std::visit([](const auto& held) { return fmt::to_string(held); }, *Prefs::Find(key));
        // A line break inside a value would split its entry over two lines of output.
        fmt::print("{}\t{}\n", key, Strings::Replace(value, "\n", " "));
    }
}

void Shot(Session&, const Arguments& arguments) {
    // The whole argument text is the name, so it may contain spaces.
    if (!Files::Write(arguments.Text(), Capture::Window().EncodePng()))
        throw Failure("cannot write " + arguments.Text());
}

}  // namespace

Commands FlowCommands() {
    return {
        {"wait SECONDS", "lets time pass", Wait},
        {"include FILE", "runs the steps of a file, named from this script's folder", Include, false},
        {"restart", "quits and goes on in a fresh process, with the same data and time of day", Restart},
        {"kill", "the same, but this process ends on the spot, without a pause or a save", Kill},
        {"show", "prints the layers, visible texts and controls", Show},
        {"show-prefs", "prints each preference's key, a tab and its value", ShowPrefs},
        {"shot FILE...", "writes a PNG of the window", Shot},
    };
}

}  // namespace drive
