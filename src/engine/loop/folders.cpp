/*
 * Finds the folders that the program reads from and saves to, and guards the data folder. The
 * lookups work from the executable's path and the environment and change nothing on disk. The lock
 * creates its folder where needed and holds it through a descriptor that stays open for the
 * object's life.
 */
#include "engine/loop/folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramFolder = "glyphwood";

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

fs::path BuiltInResourceFolder() {
    std::error_code ignored;
    // The first step up drops the program's name, the second its folder: /opt/g/bin/game gives
    // /opt/g.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path built = prefix / "resources", installed = prefix / "share" / kProgramFolder;
    // The installed folder is chosen just when it alone exists; with neither there, the build
    // tree's path comes back.
    return !IsFolder(built) && IsFolder(installed) ? installed : built;
}

fs::path DefaultDataFolder() {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kProgramFolder;
    const fs::path home = PathFromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
    return home / ".local/share" / kProgramFolder;
}

// The lock is on the folder itself, so that it needs no writing and leaves no file behind.
DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code creation;
    fs::create_directories(folder, creation);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string reason = creation ? creation.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("Cannot open the data folder {}: {}.", folder.string(), reason));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(descriptor);
        throw std::runtime_error(
            fmt::format("Another copy of the game is already using the data folder {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace engine
