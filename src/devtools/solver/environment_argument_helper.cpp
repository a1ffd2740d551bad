/*
 * Runs the solver unattended when the process is given key=value arguments. Parsing fills the
 * shared parameters, and their mere presence switches batch mode on: the log file is opened and
 * the window shrunk. The handler then calls StartSolver, the solver manager reports each play to
 * OnEndGame and the end of the run to OnStopSolver, and the process quits once the last requests
 * are out. Two stopwatches serve the reports, one for the whole run and one for the current play.
 */
#include "devtools/solver/environment_argument_helper.h"

#include <fstream>

#include "device/guid.h"
#include "devtools/solver/solver_web_request.h"
#include "engine/base/strings.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

namespace EnvironmentArgumentHelper {
namespace {

constexpr int kBatchWindowWidth = 90, kBatchWindowHeight = 160;
// For the last requests, before the process ends.
constexpr TimeSpan kLongestWait{5};

// By lower-cased key.
std::map<std::string, std::string> parameters;
Stopwatch executionTime, playTime;
std::filesystem::path tempFileName;

// The key is lower-cased as it was when stored, so "PlayCount" finds an argument written
// "playcount=5".
std::string Parameter(std::string_view key, std::string fallback = {}) {
    const auto found = parameters.find(Strings::ToLower(key));
    return found == parameters.end() ? fallback : found->second;
}

// Names the log folder, the sheet and the group in the web log alike, so all three agree even
// without an argument.
std::string RunGroup() { return Parameter("RunGroup", "RunGroup"); }

void Log(const std::string& entry) {
    // Opened, appended to and flushed for each entry, so what was logged before a crash stays in
    // the file.
    std::ofstream file(tempFileName, std::ios::app);
    if (!(file << entry << '\n' << std::flush)) Debugger::Error("Cannot write {}", tempFileName.string());
}

void InitializeAutoStartSolver() {
    executionTime.Restart();
    // The error is not looked at here: if the folder is missing, the first Log call fails to write
    // and reports it.
    std::error_code reportedByTheLog;
    std::filesystem::create_directories(RunGroup(), reportedByTheLog);
    // The new GUID gives each process a file of its own when several share a run group. The name
    // has to be set before the first Log.
    tempFileName = std::filesystem::path(RunGroup()) / (device::NewGuid() + ".txt");
    Log(fmt::format("StartApplication: {0}", Clock::Now().Format("yyyy-MM-dd HH:mm:ss")));
    for (const auto& [key, value] : parameters) Log("Parameter: " + key + ": " + value);
    Display::Resize(kBatchWindowWidth, kBatchWindowHeight);
}

void ParseArguments(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const auto parts = Strings::Split(argument, '=');
        const bool isLinkOrOption = Strings::Contains(parts.front(), "://") || argument.starts_with("--");
        // "Levels=3,5-7" is taken, while "a=b=c" has three parts and is passed over, as are
        // options with "--" and links whose "://" comes before the first '='. A repeated key keeps
        // its last value.
        if (parts.size() == 2 && !isLinkOrOption) parameters[Strings::ToLower(parts[0])] = parts[1];
    }
    if (HasArgument()) InitializeAutoStartSolver();
}

Routine QuitOnceSent() {
    const auto waited = Stopwatch::Started();
    // The body runs before the test, which gives a request made just now one frame to get under
    // way before transfers are counted. The time limit keeps a hanging transfer from holding the
    // process open.
    do {
        co_await NextFrame{};
    } while (Http::TransfersInFlight() > 0 && waited.Elapsed() < kLongestWait);
    QuitApplication();
}

}  // namespace

void StartApplication() { ParseArguments(Application::Arguments()); }
void SetEditorDebugArgument(const std::vector<std::string>& arguments) { ParseArguments(arguments); }

bool HasArgument() { return !parameters.empty(); }
std::string ExtraParameter() { return Parameter("ExtraParameter"); }

void StartSolver(SheetRow sheetHeader, std::shared_ptr<ISolverHandler> solverHandler, float timeScale) {
    // Starts the clock of the first play; OnEndGame restarts it for each one after that.
    playTime.Restart();
    Time::SetScale(timeScale);
    SolverManager& solver = SolverManager::Instance();
    // Header and handler go in before the start, because StartSolver refuses to run without a
    // handler and uses the header at once to set up the sheet.
    solver.SheetHeader = std::move(sheetHeader);
    solver.SetSolverHandler(std::move(solverHandler));
    // An absent or unreadable number falls back to 3, just as PlayCount falls back to 1 below.
    const double multiplier = Strings::ToDouble(Parameter("MoveMultiplier")).value_or(3);
    solver.StartSolver({.sheetName = RunGroup(),
                        .levels = Parameter("Levels", "1"),
                        .playCount = Strings::ToInt(Parameter("PlayCount")).value_or(1),
                        .allowedMoveMultiplier = static_cast<float>(multiplier)});
}

void OnEndGame(const IBaseSheetData& result) {
    SolverWebRequest::SendLog({RunGroup(), result.LevelIndex, playTime.Elapsed(), result.EndResult(),
                               result.InitialMoveCount, result.UsedMoveCount, result.GetValue()});
    Log(fmt::format("OnEndGame: {0:g}", playTime.Elapsed().count()));
    // Comes after both reports have read the time. The next play's time therefore includes the
    // step that leads to it.
    playTime.Restart();
}

void OnStopSolver() {
    // Sums up the run in one entry without a level, marked "TOTAL". Its time counts from the
    // parsing of the arguments, not from the first play.
    SolverWebRequest::SendLog({.RunGroup = RunGroup(), .ExecutionTime = executionTime.Elapsed(), .EndResult = "TOTAL"});
    Log(fmt::format("OnEndSolver: {0:g}", executionTime.Elapsed().count()));
    // The routine belongs to the app, so it does not depend on an object that goes away when the
    // solver stops.
    StartRoutine(Owner::App(), QuitOnceSent());
}

void QuitApplication() { Application::Quit(); }

}  // namespace EnvironmentArgumentHelper
