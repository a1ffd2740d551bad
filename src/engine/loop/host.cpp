/*
 * Turns the command line into options for the host and the engine. One pass goes over the
 * arguments; an option that takes a value also consumes the argument after it, and what is not
 * recognised is kept for the game. Bad values end the parse with an exception, so a caller gets
 * complete options or none.
 */
#include "engine/loop/host.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/loop/folders.h"

namespace {

void SetSize(EngineOptions& options, const std::string& text) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const auto sides = Strings::Split(text, 'x');
    const int width = Strings::ToInt(sides.front()).value_or(0);
    const int height = Strings::ToInt(sides.back()).value_or(0);
    // A side that is no number has become 0 and fails the lower limit. The count of parts catches
    // "800", whose front and back are the same part, and "800x600x2".
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        throw std::invalid_argument(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kSmallest, kLargest, text));
    options.width = width;
    options.height = height;
    // A size that was asked for outright is not scaled down to the display.
    options.shrinksToFit = false;
}

std::filesystem::path ExistingFolder(const std::string& path) {
    if (!engine::IsFolder(path)) throw std::invalid_argument(fmt::format("There is no folder \"{}\"", path));
    return path;
}

}  // namespace

HostOptions HostOptions::Parse(std::span<const std::string> arguments) {
    HostOptions host;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto takeValue = [&] {
            // Advancing the loop's own index keeps the value from being read as an option next;
            // `argument` still names the option for the message.
            if (++i == arguments.size() || arguments[i].empty())
                throw std::invalid_argument(argument + " needs a value");
            return arguments[i];
        };

        if (argument == "--help")
            host.wantsHelp = true;
        else if (argument == "--data-dir")
            host.engine.dataFolder = takeValue();
        else if (argument == "--resources")
            host.engine.resourceFolders.push_back(ExistingFolder(takeValue()));
        else if (argument == "--size")
            SetSize(host.engine, takeValue());
        else
            host.engine.arguments.push_back(argument);
    }
    return host;
}

HostOptions HostOptions::Parse(int argc, const char* const* argv) {
    // With an argc of 0 there is no program name to skip, and the minimum keeps the range empty
    // instead of reversed.
    return Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

std::string_view HostOptions::Help() {
    return "  --data-dir DIR    keep the player's data in DIR, not in $XDG_DATA_HOME/glyphwood\n"
           "  --resources DIR   search DIR before the built-in resources\n"
           "  --size WxH        the window's size in pixels\n"
           "  --help            show this text\n";
}
