/*
 * Turns the command line into engine options and host options in a single pass, without starting
 * anything. Bad input ends in std::invalid_argument with a message that names it, so a caller gets
 * either complete options or none.
 */
#include "app/host_options.h"

#include <stdexcept>

#include "device/app_info.h"
#include "engine/base/strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

fs::path ExistingFolder(const std::string& path) {
    // Unlike the data folder, which is accepted without a check, a resource folder has to be there
    // already.
    if (!fs::is_directory(path)) throw std::invalid_argument("There is no folder " + path);
    return fs::absolute(path);
}

void InsistOnSize(EngineOptions& engine, const std::string& size) {
    std::tie(engine.width, engine.height) = ParseWindowSize(size);
    engine.shrinksToFit = false;
}

}  // namespace

const char* const HostOptions::kHelp =
    "  --data-dir DIR    where the saved game lives (default: $XDG_DATA_HOME/glyphwood)\n"
    "  --resources DIR   a folder searched before the built-in resources\n"
    "  --size WxH        the window's size in pixels (default: 540x960)\n"
    "  --link URL        starts the game as if through that link\n"
    "  --help            this text\n";

HostOptions HostOptions::Parse(const std::vector<std::string>& arguments) {
    HostOptions options{.engine = {.title = device::AppInfo::kName}};
    EngineOptions& engine = options.engine;
    // TakeOptionValue moves i on to the value, so the loop's own step then passes over it.
    // --resources adds a folder at each use, while a repeated --size or --link keeps the last.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data-dir")
            engine.dataFolder = fs::absolute(TakeOptionValue(arguments, i));
        else if (argument == "--resources")
            engine.resourceFolders.push_back(ExistingFolder(TakeOptionValue(arguments, i)));
        else if (argument == "--size")
            InsistOnSize(engine, TakeOptionValue(arguments, i));
        else if (argument == "--link")
            options.launchLink = TakeOptionValue(arguments, i);
        else if (argument == "--help")
            options.wantsHelp = true;
        else
            engine.arguments.push_back(argument);
    }
    return options;
}

const std::string& TakeOptionValue(const std::vector<std::string>& arguments, size_t& index) {
    // An empty value counts as none, but one that looks like an option is taken: "--link --help"
    // makes "--help" the link.
    if (index + 1 == arguments.size() || arguments[index + 1].empty())
        throw std::invalid_argument(arguments[index] + " needs a value");
    return arguments[++index];
}

std::pair<int, int> ParseWindowSize(const std::string& text) {
    const auto sides = Strings::Split(text, 'x');
    const auto side = [&](size_t index) {
        // Zero stands for a failed parse and then fails the range check: "540" has only one side,
        // and "540xabc" has no second number. 100 and 8192 themselves pass.
        const int pixels = sides.size() == 2 ? Strings::ToInt(sides[index]).value_or(0) : 0;
        if (pixels < kSmallestSide || pixels > kLargestSide)
            throw std::invalid_argument(text + " is not a window size such as 540x960");
        return pixels;
    };
    return {side(0), side(1)};
}
