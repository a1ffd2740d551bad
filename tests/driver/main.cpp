// glyphwood-drive: the whole game without a window, played by a script.

#include <fmt/format.h>

#include "driver/command.h"
#include "driver/screen.h"

namespace {

using namespace drive;

void PrintHelp() {
    fmt::print("Usage: glyphwood-drive [OPTIONS] [SCRIPT]\n\n{}{}\nCommands, one a line:\n", HostOptions::kHelp,
               Options::kHelp);
    for (const Command& command : AllCommands()) fmt::print("  {:<28}{}\n", command.usage, command.help);
}

// Runs the script line by line. The current line is kept in the session so that the handler below
// can name it after an exception.
int Play(Options& options) {
    Session session(options);
    try {
        while (auto line = session.script.Next()) {
            session.line = *line;
            Execute(session, line->text);
            std::fflush(stdout);
        }
        // Quitting can fail too, and the report then shows this text in place of the last command.
        session.line.text = "(the end)";
        return session.Quit();
    } catch (const std::exception& failure) {
        const Line& line = session.line;
        // The screen is described only while the game still runs.
        fmt::print(stderr, "FAILED {}:{}: {}\n  {}\n{}", line.file.empty() ? "input" : line.file.string(), line.number,
                   line.text, failure.what(), session.HasQuit() ? "The game has quit.\n" : DescribeScreen());
        return 1;
    }
}

}  // namespace

// The try block around the whole body also catches bad options, which throw before there is a
// session.
int main(int argc, char** argv) try {
    Options options = Options::Parse({argv + 1, argv + argc});
    if (options.host.wantsHelp) {
        PrintHelp();
        return 0;
    }
    const int exitCode = Play(options);
    // Play has returned by now, so its session is gone before the folder is deleted, whether the
    // script passed or failed.
    if (options.ownsDataFolder) std::filesystem::remove_all(options.host.engine.dataFolder);
    return exitCode;
} catch (const std::exception& failure) {
    fmt::print(stderr, "glyphwood-drive: {}\n", failure.what());
    return 1;
}
