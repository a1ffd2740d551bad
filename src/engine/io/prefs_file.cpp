#include "engine/io/prefs_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "engine/base/console.h"

namespace fs = std::filesystem;
using Sqlite::Database;

namespace engine {
namespace {

Sqlite::Value ToColumn(const Prefs::Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) return int64_t{*integer};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

std::optional<Prefs::Value> FromColumn(Sqlite::Value column) {
    if (const auto* integer = std::get_if<int64_t>(&column))
        return static_cast<int>(std::clamp<int64_t>(*integer, INT_MIN, INT_MAX));
    if (const auto* real = std::get_if<double>(&column)) return static_cast<float>(*real);
    if (auto* text = std::get_if<std::string>(&column)) return std::move(*text);
    return std::nullopt;
}

PrefsFile::Values ReadValues(Database database) {
    database.CheckIntegrity();
    // The game was stopped between making the file and making its table.
    if (!database.Prepare("SELECT 1 FROM sqlite_schema").Step()) return {};

    PrefsFile::Values values;
    auto rows = database.Prepare("SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
    while (rows.Step())
        if (auto value = FromColumn(rows.Column(1))) values[std::get<std::string>(rows.Column(0))] = std::move(*value);
    return values;
}

// Long enough for another program's transaction to end, short enough to wait through at the start and the close.
constexpr std::chrono::seconds kLockWait{3};

// A damaged file is moved aside, and where it went is told.
PrefsFile::Values ReadOrSetAside(const fs::path& file, std::optional<fs::path>& damagedCopy) {
    try {
        return ReadValues(Database(file, Database::Mode::Read, kLockWait));
    } catch (const Sqlite::Error& error) {
        if (!error.IsDamage()) throw;
        damagedCopy = Sqlite::SetAside(file);
        Console::Error(fmt::format("The saved game is damaged ({}). It is kept as {}, and a new one begins.",
                                   error.what(), damagedCopy->string()));
        return {};
    }
}

bool HasJournal(const fs::path& file) {
    std::error_code noJournal;
    return fs::file_size(Sqlite::JournalOf(file), noJournal) > 0 && !noJournal;
}

PrefsFile::Values ReadFromAnyDisk(const fs::path& file, std::optional<fs::path>& damagedCopy) {
    for (int triesLeft = 1;; --triesLeft) {
        try {
            return ReadOrSetAside(file, damagedCopy);
        } catch (const Sqlite::Error& error) {
            if (error.IsInUse())
                throw std::runtime_error(fmt::format("The saved game {} is in use by another program.", file.string()));
            // Another program's transaction that could not be undone: the pages in the file may be half old, half new.
            if (HasJournal(file))
                throw std::runtime_error(
                    fmt::format("The saved game {} was left half-written by another program and "
                                "cannot be put right here: {}.",
                                file.string(), error.what()));
            // A disk that failed one read may well give the page the next time.
            if (error.IsDiskFault() && triesLeft > 0) {
                Console::Warning(
                    fmt::format("The saved game cannot be read and is tried once more: {}.", error.what()));
                continue;
            }
            // A disk that takes no file beside the store, such as a read-only folder, can still be read without
            // locks, as long as nothing waits in the log. What that read finds is never taken for damage: it sees no
            // lock.
            std::error_code noLog;
            if (fs::file_size(Sqlite::LogOf(file), noLog) > 0 && !noLog) throw;
            return ReadValues(Database(file, Database::Mode::ReadAlone));
        }
    }
}

// SQLite says only that it cannot open its log there.
bool IsReadOnly(const fs::path& folder) {
    return access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES);
}

Database OpenForWriting(const fs::path& file, std::chrono::milliseconds lockWait) {
    Database database(file, Database::Mode::Write, lockWait);
    database.Execute("PRAGMA secure_delete = ON");
    // What is stored is also held in memory, read once at start: the cache needs only the pages that a save changes.
    database.Execute("PRAGMA cache_size = -64");
    database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return database;
}

}  // namespace

class PrefsFile::Writer {
public:
    Writer(const fs::path& file, std::chrono::milliseconds lockWait) : database(OpenForWriting(file, lockWait)) {}

    void Write(const Changes& changes, std::chrono::milliseconds lockWait) {
        database.WaitForLocks(lockWait);
        database.Execute("BEGIN IMMEDIATE");
        if (changes.deletesAll) database.Execute("DELETE FROM prefs");
        for (const auto& [key, value] : changes.values)
            (value ? put.With({key, ToColumn(*value)}) : remove.With({key})).Step();
        database.Execute("COMMIT");
        if (changes.purges) database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }

private:
    Database database;
    Sqlite::Statement put = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Sqlite::Statement remove = database.Prepare("DELETE FROM prefs WHERE key = ?");
};

PrefsFile::PrefsFile(const fs::path& folder) : file(folder / "prefs.db") {}
PrefsFile::~PrefsFile() = default;

PrefsFile::Values PrefsFile::Load() {
    damagedCopy.reset();
    if (!fs::exists(file)) return {};
    try {
        return ReadFromAnyDisk(file, damagedCopy);
    } catch (const Sqlite::Error& error) {
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}.", file.string(), error.what()));
    }
}

void PrefsFile::Commit(const Changes& changes, Patience patience) {
    const auto lockWait = patience == Patience::WaitsForLocks ? kLockWait : std::chrono::seconds(0);
    try {
        if (!writer) writer = std::make_unique<Writer>(file, lockWait);
        writer->Write(changes, lockWait);
    } catch (const Sqlite::Error& error) {
        // Closing rolls the transaction back, and the next attempt sees the disk afresh.
        writer.reset();
        if (error.IsRefusedByTheDisk() && IsReadOnly(file.parent_path()))
            throw Sqlite::Error(error.code, fmt::format("the folder {} is read-only", file.parent_path().string()));
        // SQLite says that the database is locked, which means nothing to a player.
        if (error.IsInUse()) throw Sqlite::Error(error.code, "the saved game is in use by another program");
        throw;
    }
}

}  // namespace engine
