#pragma once

#include <span>

#include "engine/loop/engine.h"

// What a program that runs the engine takes from its command line before the game sees any of it.
struct HostOptions {
    // The arguments come without the program's name. Those that the host does not know are left, in their order, in
    // `engine.arguments`. Throws std::invalid_argument, with one line for the user, for a bad or missing value.
    static HostOptions Parse(std::span<const std::string> arguments);
    static HostOptions Parse(int argc, const char* const* argv);

    // One line for each option.
    static std::string_view Help();

    EngineOptions engine;
    bool wantsHelp = false;
};
