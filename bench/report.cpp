// glyphwood-bench: runs the bare program and each trial in processes of their own, and prints the figures beside their
// targets. A missed target is no failure: these are benchmarks, not tests.

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "meters.h"

namespace fs = std::filesystem;
using namespace bench;

namespace {

// What one or several runs of a program have told.
class Figures {
public:
    void Add(const std::string& name, double value) { values[name].push_back(value); }

    // The median over the runs added so far, which is the fourth of seven values in order. A
    // figure that was not told throws std::out_of_range, which ends the report in main.
    double operator[](const std::string& name) const { return Percentile(values.at(name), 0.5); }
    Cost CostOf(const std::string& name) const { return {(*this)[name + ".clock"], (*this)[name + ".cpu"]}; }

private:
    std::map<std::string, std::vector<double>> values;
};

// Runs the programs that lie beside this one. Their saved games and logs stay in build/bench-runs.
class Runner {
public:
    // Lets the game itself make the saved player once. Each Returning trial then starts from a
    // copy of that folder.
    Runner() {
        fs::remove_all(work);
        fs::create_directories(work);
        Figures none;
        Spawn({"glyphwood-trial", "prepare", work / "returning"}, "prepare", none);
    }

    void Bare(Figures& figures) const { Spawn({"glyphwood-bare"}, "bare", figures); }

    enum class Player { New, Returning };

    void Trial(const std::string& name, Player player, Figures& figures) const {
        const fs::path data = work / name;
        // Repeated runs use the same folder, so what the last one saved has to go. The copy would
        // also throw on a file that is already there.
        fs::remove_all(data);
        if (player == Player::Returning) fs::copy(work / "returning", data, fs::copy_options::recursive);
        Spawn({"glyphwood-trial", name, data}, name, figures);
    }

    Figures Trial(const std::string& name, Player player, int runs = 1) const {
        Figures figures;
        for (int run = 0; run < runs; ++run) Trial(name, player, figures);
        return figures;
    }

private:
    // Runs one program to its end and adds the figures that it printed. Its output goes to two
    // files named after the trial and truncated each time, so they hold the last run only. The
    // command is taken by value because argv needs writable words that live until the spawn.
    void Spawn(std::vector<std::string> command, const std::string& name, Figures& figures) const {
        const fs::path told = work / (name + ".figures"), log = work / (name + ".log");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);

        // Read just before the spawn, so that launching counts as part of the start. With 5000 ms
        // here, a program that tells a started.clock of 5320 took 320 ms.
        const double startedAt = Now().clock;
        pid_t child = 0;
        // The variable holds first the error number of the spawn and then the wait status. A
        // program that cannot be launched, exits with a code other than 0 or dies by a signal
        // therefore ends in the same exception.
        int status = posix_spawn(&child, (programs / command[0]).c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (status == 0) waitpid(child, &status, 0);
        if (status != 0) throw std::runtime_error(fmt::format("{} failed; see {}", name, log.string()));

        std::ifstream lines(told);
        for (std::string line, figure; std::getline(lines, line);) {
            double value = 0;
            // Lines that are not a name and a number are passed over. Only started.clock is a
            // point in time and needs the launch subtracted.
            if (std::istringstream(line) >> figure >> value)
                figures.Add(figure, figure == "started.clock" ? value - startedAt : value);
        }
    }

    // Members are initialised in the order of their declaration, so programs has to stay above
    // work. Both are ready before the constructor's body spawns anything.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path work = programs.parent_path() / "bench-runs";
};

void PrintRow(std::string_view figure, const std::string& measured, const std::string& target, bool isMet) {
    fmt::print("{:<46}{:<36}{:<16}{}\n", figure, measured, target, isMet ? "met" : "MISSED");
    // Shows the row before the next trial runs, even when the output is a pipe.
    std::fflush(stdout);
}

// The verdict uses the unrounded value: 10.04 against a limit of 10 is printed as 10 and still
// missed.
void PrintLimit(std::string_view figure, double value, std::string_view unit, double most) {
    PrintRow(figure, fmt::format("{:.3g}{}", value, unit), fmt::format("<= {}{}", most, unit), value <= most);
}

// Prints two rows, both held to the same factor. With a factor of 1.5, 6 ms against 4 ms is just
// met.
void PrintRatio(std::string_view figure, Cost cost, Cost reference, double most) {
    const auto print = [&](std::string_view label, double value, double base) {
        PrintRow(label, fmt::format("{:.2f} ms = {:.2f} x {:.2f} ms", value, value / base, base),
                 fmt::format("<= {} x", most), value <= most * base);
    };
    print(figure, cost.clock, reference.clock);
    print("    in processor time", cost.cpu, reference.cpu);
}

void Report(const Runner& runner) {
    using enum Runner::Player;
    constexpr int kStarts = 7;
    // In turns, so that both meet the same machine.
    Figures bare, start;
    for (int run = 0; run < kStarts; ++run) {
        runner.Bare(bare);
        runner.Trial("start", Returning, start);
    }
    const Cost frame = bare.CostOf("frame");
    PrintRatio("start to the main screen", start.CostOf("started"), bare.CostOf("started"), 2);

    const Figures drag = runner.Trial("drag", Returning);
    PrintRatio("drawing a size-12 board during a drag", drag.CostOf("drawing"), frame, 1.5);
    PrintLimit("    draw calls", drag["drawCalls"], "", 25);
    PrintRatio("logic of such a frame, 99th percentile", drag.CostOf("logic"), frame, 0.25);
    PrintLimit("pointer moves that the line follows late", drag["lateFrames"], "", 0);

    const Figures screens = runner.Trial("screens", Returning, 3);
    PrintRatio("longest frame of a level start or new screen", screens.CostOf("longest"), frame, 8);

    const Figures still = runner.Trial("still", Returning);
    PrintLimit("frames drawn on a still play screen", still["framesDrawn"], "", 0);
    PrintLimit("    share of a core", still["percent"], "%", 2);

    const Figures store = runner.Trial("store", New);
    PrintLimit("loading all levels", store["loading.clock"], " ms", 10);
    // Two timings of the same work differ by up to a quarter.
    PrintRatio("saving a clear, 1,000 stored against 10", store.CostOf("saving1000"), store.CostOf("saving10"), 1.25);

    const Figures play = runner.Trial("long", New);
    // The trial that needed more memory counts: peaks of 120 and 150 MB against a bare 80 MB give
    // a row of 70 MB.
    const double peak = std::max(play["peak"], screens["peak"]);
    PrintLimit(fmt::format("peak memory above the bare {:.0f} MB", bare["peak"]), peak - bare["peak"], " MB", 80);
    // The records of 450 more levels are held in memory.
    PrintLimit("    growth from level 50 to level 500", play["at500"] - play["at50"], " MB", 1);
}

}  // namespace

int main() try {
    // A driver already set in the environment wins, since false forbids overwriting. The spawned
    // programs inherit the setting through environ.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    fmt::print("{:<46}{:<36}{}\n", "figure", "measured", "target");
    Report(Runner());
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "glyphwood-bench: {}\n", failure.what());
    return 1;
}
