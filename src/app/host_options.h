#pragma once

#include <string>
#include <vector>

#include "engine/loop/engine.h"

// The options that the program takes for itself, before the game sees any argument.
struct HostOptions {
    static const char* const kHelp;

    // What is not the host's stays in `engine.arguments`. Throws std::invalid_argument for a missing or bad value.
    static HostOptions Parse(const std::vector<std::string>& arguments);

    EngineOptions engine;
    std::string launchLink;
    bool wantsHelp = false;
};

// Moves from an option to its value. Throws std::invalid_argument when there is none.
const std::string& TakeOptionValue(const std::vector<std::string>& arguments, size_t& index);

// "540x960". Throws std::invalid_argument for anything else, or a size that no window has.
std::pair<int, int> ParseWindowSize(const std::string& text);
