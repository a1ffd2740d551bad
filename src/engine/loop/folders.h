#pragma once

#include <filesystem>

// Where the program's files are on this machine.
namespace engine {

bool IsFolder(const std::filesystem::path& path);
// Beside the executable's folder in a build tree; in share/ when installed.
std::filesystem::path BuiltInResourceFolder();
std::filesystem::path DefaultDataFolder();

// Creates the data folder and keeps other games out of it, also across processes. A crash lets go of it too.
class DataFolderLock {
public:
    // Throws std::runtime_error when the folder is in use or cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor;
};

}  // namespace engine
