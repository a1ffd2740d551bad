/*
 * Gives a test process its own temporary root and holds the one engine that its tests drive.
 * PrepareProcess must come first, since the resource, data and temp folders are all paths below
 * the root that it sets. From then on each console line is kept under a mutex for Logged to
 * search.
 */
#include "support/test_engine.h"

#include <algorithm>
#include <mutex>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "support/frames.h"

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path root;
std::unique_ptr<Engine> theEngine;

std::mutex logMutex;
std::vector<std::string> logLines;

fs::path ResourceFolder() { return root / "resources"; }

}  // namespace

void PrepareProcess() {
    std::string pattern = fs::temp_directory_path() / "glyphwood-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    root = pattern;
    fs::create_directory(ResourceFolder());
    fs::create_directory(TempFolder());

    // Set before an engine is made, so that its time zone, data home and locale do not depend on
    // the machine.
    setenv("TZ", "UTC", true);
    setenv("XDG_DATA_HOME", root.c_str(), true);
    setenv("LC_ALL", "C.UTF-8", true);

    Console::Echo(Owner::App(), [](const Console::Line& line) {
        const std::lock_guard lock(logMutex);
        logLines.push_back(line.text);
    });
}

void RemoveFolders() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path TempFolder() { return root / "temp"; }

EngineOptions DefaultOptions() {
    return {.dataFolder = root / "data",
            .resourceFolders = {ResourceFolder()},
            .isHeadless = true,
            .seed = 1,
            .now = DateTime(2026, 3, 10, 12)};
}

Engine& MakeEngine(EngineOptions options) {
    // The old engine has to finish its last save before the new one starts on the same data
    // folder.
    ShutDownEngine();
    theEngine = std::make_unique<Engine>(std::move(options));
    return *theEngine;
}

void ShutDownEngine() { theEngine.reset(); }

Engine& TheEngine() {
    if (!theEngine) throw std::logic_error("This test has no engine");
    return *theEngine;
}

// Counts lines, not occurrences, over the whole life of the process.
int Logged(std::string_view text) {
    const std::lock_guard lock(logMutex);
    return std::ranges::count_if(logLines, [&](const std::string& line) { return Strings::Contains(line, text); });
}

void PutResource(std::string_view name, std::string_view content) {
    if (!Files::Write(ResourceFolder() / name, content)) throw std::runtime_error("Cannot write a test's resource");
}

}  // namespace test
