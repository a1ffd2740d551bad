#include "engine/loop/application.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "engine/base/console.h"
#include "engine/base/steps.h"
#include "engine/io/prefs.h"
#include "engine/loop/application_state.h"
#include "engine/loop/cover.h"
#include "engine/loop/window.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/clock.h"

namespace {

// The heap's defaults suit a server more than a game on a phone: each thread that ever ran at once keeps a heap of its
// own, and once a large block has been freed, large blocks come from the heap and a free end of many megabytes stays.
// Here the game's few helper threads share, large blocks such as decoded pictures go back to the system when they are
// freed, and a free end of more than a quarter of a megabyte goes back as soon as it is there: a level's board and
// effects leave nearly a megabyte free at the end of the heap, which would otherwise stay until the next screen.
// The limit on heaps holds only for threads that first allocate after it is set, so it is set as the program loads,
// before a host that opens its window or starts its threads ahead of the engine: a graphics driver's threads alone
// would otherwise each keep a heap of their own, and fragment a little more with every level.
void KeepHeapLean() {
#ifdef __GLIBC__
    constexpr int kHeaps = 2;
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kLargeFreeEnd = 1 << 18;
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeFreeEnd);
#endif
}

[[maybe_unused]] const bool isHeapLean = (KeepHeapLean(), true);

using Application::Reachability;

constexpr int kDefaultFrameRate = 60;
constexpr int kNoExit = -1;

struct State {
    std::vector<std::string> arguments;
    std::filesystem::path dataFolder;
    // Paused is either of the other two.
    bool isPaused = false, isAway = false, isCovered = false;
    bool hasFocus = true;
    int targetFrameRate = kDefaultFrameRate;
    std::optional<Reachability> reachability;
    // Stands in for the desktop's while there is no window.
    std::string clipboard;
};

State state;
// Also set by signals, and by failures on other threads.
std::atomic<int> requestedExit = kNoExit;

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool isFound = false;
    for (const ifaddrs* entry = first; entry && !isFound; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        isFound = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                  !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return isFound;
}

// The game may ask every frame; the system is asked once a second.
Reachability MachineReachability() {
    static std::mutex mutex;
    static Stopwatch sinceCheck;
    static bool isConnected = false;

    const std::lock_guard lock(mutex);
    if (!sinceCheck.IsRunning() || sinceCheck.Elapsed() >= std::chrono::seconds(1)) {
        isConnected = HasNetworkInterface();
        sinceCheck.Restart();
    }
    return isConnected ? Reachability::LocalNetwork : Reachability::None;
}

}  // namespace

void engine::StartApplication(const EngineOptions& options) {
    state = {.arguments = options.arguments, .dataFolder = options.dataFolder};
    // A headless run comes out the same on a machine without a network.
    if (options.isHeadless) state.reachability = Reachability::LocalNetwork;
    requestedExit = kNoExit;
    // A peer that hangs up fails its transfer, not the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void engine::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { Application::Quit(); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

std::optional<int> engine::RequestedExitCode() {
    const int code = requestedExit;
    return code == kNoExit ? std::nullopt : std::optional(code);
}

void engine::ReportFocus(bool hasFocus) {
    if (std::exchange(state.hasFocus, hasFocus) == hasFocus) return;
    Application::focusChanged.Raise(hasFocus);
    Lifecycle::SendFocus(hasFocus);
}

void Application::ReportCovered(bool isCovered) {
    state.isCovered = isCovered;
    ReportPause(state.isAway);
}

void Application::ReportPause(bool isAway) {
    state.isAway = isAway;
    const bool isPaused = isAway || state.isCovered;
    if (std::exchange(state.isPaused, isPaused) == isPaused) return;
    engine::PauseAudio(isPaused);
    pauseChanged.Raise(isPaused);
    engine::Lifecycle::SendPause(isPaused);
    // A paused game may never get another frame, and on a phone it is the first to be ended when memory runs short.
    if (!isPaused) return;
    Prefs::Save();
    ReturnFreeMemory();
}

void Application::ReturnFreeMemory() {
#ifdef __GLIBC__
    // Freed blocks amid those in use go back too, not only the free end of the heap.
    malloc_trim(0);
#endif
}

bool Application::IsPaused() { return state.isPaused; }

void Application::Quit(int exitCode) {
    // A failure is never turned back into a success.
    if (requestedExit <= EXIT_SUCCESS) requestedExit = exitCode & 0xFF;
}

void Application::Fail(std::string_view reason) {
    Console::Error(reason);
    Quit(EXIT_FAILURE);
}

int Application::TargetFrameRate() { return state.targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

const std::vector<std::string>& Application::Arguments() { return state.arguments; }
const std::filesystem::path& Application::DataFolder() { return state.dataFolder; }

Reachability Application::NetworkReachability() {
    return state.reachability ? *state.reachability : MachineReachability();
}

void Application::OverrideReachability(Reachability reachability) { state.reachability = reachability; }

void Application::OpenUrl(std::string_view url) {
    const std::string link(url);
    if (const auto* window = engine::Window::Current()) window->OpenUrl(link);
    urlOpened.Raise(link);
}

std::string Application::ClipboardText() {
    const auto* window = engine::Window::Current();
    return window ? window->ClipboardText() : state.clipboard;
}

void Application::SetClipboardText(std::string_view text) {
    state.clipboard = text;
    if (const auto* window = engine::Window::Current()) window->SetClipboardText(state.clipboard);
}
