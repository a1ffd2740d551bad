/*
 * Puts the options together from the scenario defaults, the script's first line and the command
 * line, and carries a run over a restart. Parse reads the command line once to find the script,
 * then reads the merged list. Relaunch writes the data folder, the time and the remaining lines to
 * a file in memory and replaces the process; Parse in the new process finds that file's descriptor
 * in the environment and TakeOver restores the state.
 */
#include "driver/options.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace drive {
namespace {

constexpr std::string_view kOptionsLine = "# options:";
// Names the file through which a driver hands over to the one after a restart.
constexpr char kHandoverVariable[] = "GLYPHWOOD_DRIVE_HANDOVER";

// These come first in the merged list, so the script and the command line can override them.
const std::vector<std::string> kScenarioDefaults = {"--seed", "1", "--country", "US", "--now", "2026-03-10 12:00:00"};

// A negative seed is accepted and wraps around: -1 becomes the largest 64-bit value.
uint64_t ParseSeed(const std::string& text) {
    const auto seed = Strings::ToInt64(text);
    if (!seed) throw std::invalid_argument(text + " is not a whole number");
    return *seed;
}

// Of two values for one option the later holds. Gives the script's path, if there is one.
std::optional<fs::path> ReadArguments(const std::vector<std::string>& arguments, Options& options) {
    // This replaces the host options as a whole, so a second call starts them afresh.
    options.host = HostOptions::Parse(arguments);
    EngineOptions& engine = options.host.engine;
    engine.isHeadless = true;

    std::optional<fs::path> scriptFile;
    // What the host options did not take is moved out, which leaves the list empty; only the
    // values of --arg go back in for the game.
    const auto rest = std::exchange(engine.arguments, {});
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--seed")
            engine.seed = ParseSeed(TakeOptionValue(rest, i));
        else if (rest[i] == "--now")
            engine.now = ParseTime(TakeOptionValue(rest, i));
        else if (rest[i] == "--country")
            options.country = Strings::ToUpper(TakeOptionValue(rest, i));
        else if (rest[i] == "--arg")
            engine.arguments.push_back(TakeOptionValue(rest, i));
        else if (rest[i] == "--ask-consent")
            options.asksConsent = true;
        else if (rest[i] == "--interstitials")
            options.showsInterstitials = true;
        else if (rest[i] == "--strict")
            options.isStrict = true;
        else if (rest[i] == "--allow")
            options.allowedErrors.push_back(TakeOptionValue(rest, i));
        else if (rest[i] == "--witness")
            options.witnessFile = TakeOptionValue(rest, i);
        else if (rest[i] == "--scenario")
            options.isScenario = true;
        else if (rest[i].starts_with('-') || scriptFile)
            throw std::invalid_argument("unexpected " + rest[i] + "; see --help");
        else
            scriptFile = rest[i];
    }
    return scriptFile;
}

// Looks at the first pending line alone. When commands come from the input, nothing is pending
// yet, so there are no options to find.
std::vector<std::string> OptionsOfScript(const Script& script) {
    if (script.pending.empty() || !script.pending.front().text.starts_with(kOptionsLine)) return {};
    const Line& line = script.pending.front();
    auto words = SplitWords(std::string_view(line.text).substr(kOptionsLine.size()));
    // A resource folder named in the script is relative to the script's own folder: "res" in
    // /a/b.txt becomes /a/res, while an absolute path stays as it is.
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i - 1] == "--resources") words[i] = line.file.parent_path() / words[i];
    return words;
}

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the real name over the six X's, so it needs this string's own buffer.
    std::string path = fs::temp_directory_path() / "glyphwood-scenario-XXXXXX";
    if (!mkdtemp(path.data())) throw std::invalid_argument("cannot make " + path);
    return path;
}

// TakeOver reads these keys, and the three parts of a line by position, so both functions must
// change together.
Json Handover(const Options& options, DateTime now) {
    Json lines = Json::array();
    for (const Line& line : options.script.pending) lines.push_back({line.file.string(), line.number, line.text});
    return {{"dataFolder", options.host.engine.dataFolder.string()},
            {"now", now.Ticks()},
            {"lines", lines},
            {"inputLinesRead", options.script.inputLinesRead}};
}

void TakeOver(int file, Options& options) {
    // Opening the descriptor by its path starts reading at the beginning. The inherited descriptor
    // itself still stands at the end, where the write left it.
    const Json handover = Json::parse(Files::Read("/proc/self/fd/" + std::to_string(file)).value());
    close(file);
    options.host.engine.dataFolder = handover.at("dataFolder").get<std::string>();
    options.host.engine.now = DateTime::FromTicks(handover.at("now"));
    options.script.inputLinesRead = handover.at("inputLinesRead");
    // Parse has just included the script from its start; the lines already run must go before the
    // remaining ones are put in.
    options.script.pending.clear();
    for (const Json& line : handover.at("lines"))
        options.script.pending.push_back({line[0].get<std::string>(), line[1], line[2]});
}

}  // namespace

const char* const Options::kHelp =
    "  --seed N          seeds the game's random numbers\n"
    "  --country CC      the device's country\n"
    "  --now TIME        the local time at start, as \"yyyy-MM-dd HH:mm:ss\"\n"
    "  --arg TEXT        an argument for the game itself\n"
    "  --ask-consent     asks for consent as the game does; otherwise it counts as given\n"
    "  --interstitials   lets interstitials load; the banner and rewarded videos always do\n"
    "  --strict          any logged error, assert or exception is a failure\n"
    "  --allow TEXT      but for the errors that contain this\n"
    "  --witness FILE    notes the player's progress there after every frame, for expect-witnessed\n"
    "  --scenario        runs SCRIPT as a test: a temporary data folder, seed 1, country US, 2026-03-10 12:00:00 UTC,\n"
    "                    and any logged exception fails it\n"
    "A script's first line may give options too: # options: --country DE\n";

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options{.arguments = arguments};
    if (const auto scriptFile = ReadArguments(arguments, options))
        options.script.Include(*scriptFile);
    else
        options.script.readsInput = true;

    // The later value wins: with --seed 3 in the script and --seed 5 on the command line, the seed
    // is 5, and 1 if neither gives one.
    std::vector<std::string> all = options.isScenario ? kScenarioDefaults : std::vector<std::string>();
    std::ranges::copy(OptionsOfScript(options.script), std::back_inserter(all));
    std::ranges::copy(arguments, std::back_inserter(all));
    ReadArguments(all, options);

    // The merged list is searched, so a data folder named in the script's first line also counts
    // as the user's own.
    options.ownsDataFolder = options.isScenario && std::ranges::count(all, "--data-dir") == 0;
    // After a restart the folder comes from the handover and no new one is made. The same
    // arguments give the same ownsDataFolder, so the last process is the one to remove it.
    if (const char* handover = std::getenv(kHandoverVariable))
        TakeOver(std::stoi(handover), options);
    else if (options.ownsDataFolder && !options.host.wantsHelp)
        options.host.engine.dataFolder = MakeTemporaryFolder();
    return options;
}

void Options::Relaunch(DateTime now) const {
    // Without the close-on-exec flag the descriptor stays open in the new program.
    const int file = memfd_create("handover", 0);
    const std::string handover = Handover(*this, now).dump();
    if (write(file, handover.data(), handover.size()) == std::ssize(handover)) {
        // The last argument lets a further restart replace the number left by an earlier one.
        setenv(kHandoverVariable, std::to_string(file).c_str(), true);
        const fs::path program = fs::read_symlink("/proc/self/exe");
        std::vector<const char*> argv{program.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        // Buffered output would be lost when the process is replaced.
        std::fflush(nullptr);
        // execv returns only when it fails, so reaching the throw below means that it or the write
        // did not succeed.
        execv("/proc/self/exe", const_cast<char* const*>(argv.data()));
    }
    throw std::system_error(errno, std::generic_category(), "cannot restart");
}

DateTime ParseTime(const std::string& text) {
    const auto time = DateTime::Parse(text, "yyyy-MM-dd HH:mm:ss");
    if (!time) throw std::invalid_argument(text + " is not a time such as 2026-03-10 12:00:00");
    return *time;
}

}  // namespace drive
