/*
 * Reads and writes whole files through POSIX calls, and moves damaged ones out of the way. Write
 * fills a draft beside the target and renames it over the target only once all its bytes are on
 * disk.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted call falls through both tests and is tried again.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::optional<std::string> ReadAll(int file) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    auto bytes = ReadAll(file);
    close(file);
    return bytes;
}

bool Files::Write(const fs::path& path, std::string_view bytes, Access access) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    // The thread's id keeps two writers of one path off each other's draft. The same folder means
    // the same file system, which rename needs.
    const std::string draft = fmt::format("{}.{}.new", path.string(), gettid());
    unlink(draft.c_str());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    // Synced before the rename, or a crash could leave the new name on incomplete contents.
    const bool isWritten = WriteAll(file, bytes) && fsync(file) == 0;
    if (close(file) == 0 && isWritten && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Tries "x.damaged", then "x.damaged-2", "x.damaged-3" and so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}
