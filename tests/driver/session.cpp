/*
 * Runs the game in this process, frame by frame, and turns what it logs into failures of the
 * script. The constructor sets the environment and the log listener before it prepares the engine,
 * and Start then lets the first frame run. The timed calls all come down to RunFrames, which
 * checks for a fault after each frame. Restart and Kill hand the script and the current game time
 * to a fresh process and do not return.
 */
#include "driver/session.h"

#include <cmath>

#include "app/start_up.h"
#include "device/base/script.h"
#include "device/launch_link.h"
#include "engine/audio/voice.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"

namespace drive {
namespace {

// At 60 frames a second, 0.5 seconds are 30 frames. The cap keeps a huge wait within an int.
int FramesIn(double seconds) { return static_cast<int>(std::lround(std::min(seconds * 60, 1e9))); }

bool IsFault(const Console::Line& line, const Options& options) {
    // The list of allowed errors does not excuse an exception.
    if (line.kind == Console::Kind::Exception) return options.isScenario || options.isStrict;
    const auto allows = [&](const std::string& text) { return Strings::Contains(line.text, text); };
    return options.isStrict && line.kind >= Console::Kind::Error && std::ranges::none_of(options.allowedErrors, allows);
}

void SkipConsent(Engine& engine) {
    device::Script::Always("consent.isObtained", "yes");
    // After the start-up hooks that may wipe the player's data.
    engine.AddStartHook(StartPhase::AfterFirstScene, [] { Prefs::SetString("TOS_Agreed", "yes"); });
}

}  // namespace

Session::Session(Options& options) : script(options.script), options(options) {
    // The environment must be set before the engine is made below. The country "DE" gives
    // "en_DE.UTF-8".
    if (!options.country.empty()) setenv("LC_ALL", ("en_" + options.country + ".UTF-8").c_str(), true);
    if (options.isScenario) setenv("TZ", "UTC", true);

    // Listens before the game is prepared, so that lines from the preparation count too. A fault
    // is only noted here and thrown later from FailOnLoggedFault, outside the logging call.
    Console::Echo(*this, [this](const Console::Line& written) {
        const std::scoped_lock lock(logMutex);
        log.push_back(written.text);
        if (!firstFault && IsFault(written, this->options)) firstFault = written.text;
    });
    Voice::started.Subscribe(*this, [this](const SoundClip& clip) { sounds.push_back(clip.Name()); });
    device::launchLink = options.host.launchLink;
    PrepareGame(engine.emplace(options.host.engine));

    if (!options.witnessFile.empty()) witness.emplace(options.witnessFile);
    if (!options.asksConsent) SkipConsent(*engine);
    if (!options.showsInterstitials) device::Script::Always("ads.loadInterstitial", "never");
    // The same phone on every machine.
    device::Script::Always("system.memory", "4096");
}

void Session::Start() {
    if (std::exchange(isStarted, true)) return;
    engine->Start();
    RunFrames();
}

int Session::Quit() {
    Start();
    // Must be read before the reset, which destroys the engine that holds it.
    const int exitCode = engine->ExitCode().value_or(0);
    engine.reset();
    // Again after the engine is gone, since its end can log faults that no frame would report.
    FailOnLoggedFault();
    return exitCode;
}

void Session::Restart() {
    // Taken while the engine still exists; the next process goes on from this time.
    const DateTime now = Clock::Now();
    if (Quit() != 0) throw Failure("the game ended with a failure");
    options.Relaunch(now);
}

void Session::Kill() { options.Relaunch(Clock::Now()); }

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        runFrame(*engine);
        if (witness) witness->NoteFrame();
        FailOnLoggedFault();
    }
}

void Session::RunFor(double seconds) { RunFrames(FramesIn(seconds)); }

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. One second allows 60 frames and 61 tests.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0 || HasQuit()) return false;
        RunFrames();
    }
    return true;
}

std::optional<std::string> Session::FindInLog(std::string_view text) const {
    const std::scoped_lock lock(logMutex);
    // Gives a copy, because the log may change once the lock is released.
    for (const std::string& written : log)
        if (Strings::Contains(written, text)) return written;
    return std::nullopt;
}

void Session::ForgetLog() {
    const std::scoped_lock lock(logMutex);
    log.clear();
}

bool Session::ForgetLogThrough(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    const auto found =
        std::ranges::find_if(log, [&](const std::string& line) { return Strings::Contains(line, text); });
    if (found == log.end()) return false;
    log.erase(log.begin(), found + 1);
    return true;
}

void Session::FailOnLoggedFault() const {
    const std::scoped_lock lock(logMutex);
    // The first fault is never cleared: forgetting the log does not forgive it.
    if (firstFault) throw Failure("the game logged: " + *firstFault);
}

}  // namespace drive
