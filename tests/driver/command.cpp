/*
 * Turns one line of a script into a call of a command. The usage text serves as the source for
 * both the name and the permitted number of arguments, so changing it changes what is accepted.
 * Unknown names, wrong counts and words of the wrong kind are thrown as Failure.
 */
#include "driver/command.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace drive {
namespace {

const Command& FindCommand(const std::string& name) {
    // The name is what stands before the first space: "solve [N]" is found as "solve". Without a
    // space find returns npos, and substr then takes the whole text.
    for (const Command& command : AllCommands())
        if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
    throw Failure("there is no command " + name + "; see --help");
}

bool FitsUsage(const std::string& usage, int argumentCount) {
    // Counts one argument for each space, so a usage must not hold spaces within an argument.
    // "solve [N]" has one space and one bracket and takes 0 or 1 words; "drag C,R C,R" takes
    // exactly 2.
    const int named = std::ranges::count(usage, ' ');
    const int optional = std::ranges::count(usage, '[');
    return argumentCount >= named - optional && (argumentCount <= named || Strings::Contains(usage, "..."));
}

}  // namespace

const Commands& AllCommands() {
    // Built once at the first call and not changed afterwards, so the reference that FindCommand
    // returns stays valid.
    static const Commands all = [] {
        Commands joined;
        for (const auto group :
             {FlowCommands, ScreenCommands, InputCommands, BoardCommands, DeviceCommands, CallCommands, ServerCommands,
              CheckCommands, PlayerCommands, MonkeyCommands, EditorCommands})
            std::ranges::copy(group(), std::back_inserter(joined));
        return joined;
    }();
    return all;
}

void Execute(Session& session, std::string_view line) {
    const auto words = SplitWords(line);
    if (words.empty()) return;
    const Command& command = FindCommand(words.front());
    const Arguments arguments{{words.begin() + 1, words.end()}};
    if (!FitsUsage(command.usage, std::ssize(arguments.words))) throw Failure("usage: " + command.usage);
    // Comes after the checks, so a mistyped line fails without starting the game.
    if (command.needsGame) session.Start();
    command.run(session, arguments);
}

// The index may equal the number of words, which gives an empty text, but must not exceed it.
std::string Arguments::Text(size_t from) const { return Strings::Join({words.begin() + from, words.end()}, " "); }

double Arguments::Number(size_t index) const {
    const auto number = Strings::ToDouble(Word(index));
    if (!number) throw Failure(Word(index) + " is not a number");
    return *number;
}

int Arguments::Count(size_t index) const {
    // A word that is no number becomes -1 and so fails the same test as a negative one; 0 is
    // accepted.
    const int count = Strings::ToInt(Word(index)).value_or(-1);
    if (count < 0) throw Failure(Word(index) + " is not a count");
    return count;
}

}  // namespace drive
