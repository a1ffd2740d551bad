/*
 * Finds read-only game files by relative name across several root folders. AddFolder registers the
 * roots, and each lookup walks a snapshot of them from the last added to the first, so a later
 * folder overrides files of the same name in earlier ones. Read and Require build on PathOf, while
 * List merges the names from all roots.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

std::mutex foldersMutex;
std::vector<fs::path> folders;

// Returns a copy, so the lock is not held while the disk is searched.
std::vector<fs::path> FoldersInSearchOrder() {
    const std::scoped_lock lock(foldersMutex);
    return {folders.rbegin(), folders.rend()};
}

// An absolute name would replace the root when joined to it, and ".." could climb out of it. Only
// a whole ".." component is refused: "a..b" passes.
bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

Resources::Missing::Missing(std::string_view name) : runtime_error("Missing resource: " + std::string(name)) {}

void Resources::AddFolder(fs::path folder) {
    const std::scoped_lock lock(foldersMutex);
    folders.push_back(std::move(folder));
}

std::optional<fs::path> Resources::PathOf(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : FoldersInSearchOrder())
        if (fs::path path = folder / name; fs::is_regular_file(path, ignored)) return path;
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view name) {
    const auto path = PathOf(name);
    return path ? Files::Read(*path) : std::nullopt;
}

std::string Resources::Require(std::string_view name) {
    auto content = Read(name);
    // Thrown both when no folder has the name and when Read gives no content.
    if (!content) throw Missing(name);
    return std::move(*content);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // The set sorts the names and lists one found in several roots once. They are relative to the
    // root, not to the folder asked for: List("ui") gives names such as "ui/a.png", which Read
    // accepts.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : FoldersInSearchOrder())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file(ignored)) names.insert(entry.path().lexically_relative(root).generic_string());
    return {names.begin(), names.end()};
}
