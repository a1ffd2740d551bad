#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// SQLite with owners for its handles and exceptions for its failures.
namespace Sqlite {

struct Error : std::runtime_error {
    Error(int code, const std::string& message) : runtime_error(message), code(code) {}

    // The file is no database, is torn, or lacks the expected tables; trying again will not help.
    bool IsDamage() const;
    // Another connection holds a lock that the call needed.
    bool IsInUse() const;
    // The file, or a file that it needs beside it, cannot be opened or written to.
    bool IsRefusedByTheDisk() const;
    // The disk failed to give or take a page. The file may well be sound, and the next try may pass.
    bool IsDiskFault() const;

    int code;
};

using Value = std::variant<std::monostate, int64_t, double, std::string>;

class Statement {
public:
    // Starts over, with these values for the parameters.
    Statement& With(std::initializer_list<Value> parameters);
    // True while there is another row.
    bool Step();
    Value Column(int index) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* prepared);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

class Database {
public:
    enum class Mode {
        // Creates the file. Commits go to a write-ahead log: each costs what it changed, and is whole or absent after
        // a crash.
        Write,
        // Leaves the file as it is, whatever it holds.
        Read,
        // Reads without making any file beside it, for a disk that takes none. Does not see the log.
        ReadAlone,
    };

    // Waits that long for another connection's lock, opening too.
    Database(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds lockWait = {});

    // How long a later call waits for another connection's lock before it fails as in use.
    void WaitForLocks(std::chrono::milliseconds longest);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    // Throws unless the file is sound: as damaged, or with an I/O error where the disk failed to give a page.
    void CheckIntegrity();

private:
    void WriteThroughLog(std::chrono::milliseconds lockWait);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

std::filesystem::path LogOf(const std::filesystem::path& file);
// Where a connection that writes without a log keeps what its transaction overwrote.
std::filesystem::path JournalOf(const std::filesystem::path& file);
// Renames a damaged database and its log, and gives the new name. Throws when it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Sqlite
