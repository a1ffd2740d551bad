#pragma once

#include <mutex>
#include <stdexcept>

#include "driver/options.h"
#include "driver/witness.h"
#include "engine/base/console.h"

namespace drive {

// Ends the script. The driver prints the reason, the line and what is on screen.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// One run of the game under a script.
class Session : public Tracked {
public:
    explicit Session(Options& options);

    // Starts the game, unless it has started.
    void Start();
    // Pause, quit and the last save. Gives the game's exit code.
    int Quit();
    // Goes on with the script in a fresh process.
    [[noreturn]] void Restart();
    // The same without the quit: no pause, no save and no destructor, as when the system kills the game.
    [[noreturn]] void Kill();
    bool HasQuit() const { return !engine || engine->ExitCode(); }

    // No time passes once the game has quit.
    void RunFrames(int count = 1);
    void RunFor(double seconds);
    // False when the condition still fails after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    // The first line of this process's log that contains the text.
    std::optional<std::string> FindInLog(std::string_view text) const;
    void ForgetLog();
    // Up to and including the first line that contains the text. False, forgetting nothing, when none does.
    bool ForgetLogThrough(std::string_view text);

    // The clips that have started, oldest first, until a check takes them away.
    std::vector<std::string> sounds;

    // Runs each frame; the benchmarks put their clocks around it.
    std::function<void(Engine&)> runFrame = &Engine::Step;

    Script& script;
    // The line that is running.
    Line line;

private:
    void FailOnLoggedFault() const;

    const Options& options;
    mutable std::mutex logMutex;
    std::vector<std::string> log;
    std::optional<std::string> firstFault;
    std::optional<Witness> witness;
    bool isStarted = false;
    std::optional<Engine> engine;
};

}  // namespace drive
