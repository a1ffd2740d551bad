#pragma once

#include "driver/session.h"

namespace drive {

// The words after a command's name. There are as many as its usage asks; a word of the wrong kind is a Failure.
struct Arguments {
    bool Has(size_t index) const { return index < words.size(); }
    const std::string& Word(size_t index) const { return words.at(index); }
    // This word and all after it, so that texts need no quotes.
    std::string Text(size_t from = 0) const;
    double Number(size_t index) const;
    int Count(size_t index) const;

    std::vector<std::string> words;
};

struct Command {
    // The name and its arguments: "[X]" may be left out, and "X..." takes any further words.
    std::string usage;
    std::string help;
    void (*run)(Session&, const Arguments&);
    // The game starts at the first command that needs it, so those before it can set the stage.
    bool needsGame = true;
};

using Commands = std::vector<Command>;

// One file under commands/ each. A new group is also listed in AllCommands.
Commands FlowCommands();
Commands InputCommands();
Commands BoardCommands();
Commands DeviceCommands();
Commands CallCommands();
Commands ServerCommands();
Commands CheckCommands();
Commands ScreenCommands();
Commands PlayerCommands();
Commands MonkeyCommands();
Commands EditorCommands();

const Commands& AllCommands();
// Runs one line of a script.
void Execute(Session& session, std::string_view line);

}  // namespace drive
