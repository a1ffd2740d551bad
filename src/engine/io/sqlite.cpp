#include "engine/io/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/http.h"

namespace fs = std::filesystem;

namespace Sqlite {
namespace {

void Check(int code, sqlite3* database) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Error(code, sqlite3_errmsg(database));
}

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

// The file system answers a read that the disk failed (EIO) as SQLITE_IOERR_CORRUPTFS, which SQLite then reports as
// "database disk image is malformed": a sound file on a disk that failed once would pass for damaged and be set aside.
// Every database is opened through this thin layer over the file system, which reports such a read as the I/O error it
// is. It passes each call on to the file system that is the default at the time, so that one a test puts in place
// stays beneath it.
class PlainReads {
public:
    static const char* Name() {
        // Never destroyed: SQLite keeps it to the last connection, which may close during the program's exit.
        static const PlainReads* layer = new PlainReads;
        return layer->vfs.zName;
    }

private:
    // A kind of file's own methods, with the read replaced.
    struct Methods {
        sqlite3_io_methods plain;
        const sqlite3_io_methods* own;
    };

    PlainReads() : vfs(*sqlite3_vfs_find(nullptr)) {
        vfs.zName = "plain-reads";
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, 0);
    }

    static const sqlite3_io_methods& Own(sqlite3_file* file) {
        return *reinterpret_cast<const Methods*>(file->pMethods)->own;
    }

    static int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
        const int code = Own(file).xRead(file, data, size, offset);
        return code == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : code;
    }

    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        sqlite3_vfs* own = sqlite3_vfs_find(nullptr);
        // The file lives in the room that this layer asked for.
        if (own->szOsFile > self->szOsFile) return SQLITE_CANTOPEN;
        const int code = own->xOpen(own, name, file, flags, outFlags);
        if (code == SQLITE_OK && file->pMethods) file->pMethods = Plain(file->pMethods);
        return code;
    }

    static const sqlite3_io_methods* Plain(const sqlite3_io_methods* own) {
        static std::mutex mutex;
        static auto& kinds = *new std::list<Methods>;
        const std::scoped_lock lock(mutex);
        for (const Methods& known : kinds)
            if (known.own == own) return &known.plain;
        Methods& added = kinds.emplace_back(Methods{*own, own});
        added.plain.xRead = Read;
        return &added.plain;
    }

    sqlite3_vfs vfs;
};

}  // namespace

bool Error::IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
bool Error::IsInUse() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
bool Error::IsRefusedByTheDisk() const { return code == SQLITE_CANTOPEN || code == SQLITE_READONLY; }
bool Error::IsDiskFault() const { return code == SQLITE_IOERR; }

Statement::Statement(sqlite3_stmt* prepared) : handle(prepared, sqlite3_finalize) {}

Statement& Statement::With(std::initializer_list<Value> parameters) {
    sqlite3_reset(handle.get());
    int index = 0;
    for (const Value& value : parameters) Check(Bind(handle.get(), ++index, value), sqlite3_db_handle(handle.get()));
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(handle.get());
    Check(code, sqlite3_db_handle(handle.get()));
    return code == SQLITE_ROW;
}

Value Statement::Column(int index) const {
    switch (sqlite3_column_type(handle.get(), index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(handle.get(), index)};
        case SQLITE_FLOAT: return sqlite3_column_double(handle.get(), index);
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle.get(), index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle.get(), index)) : std::string();
}

Database::Database(const fs::path& file, Mode mode, std::chrono::milliseconds lockWait)
    : handle(nullptr, sqlite3_close_v2) {
    const std::string uri = "file:" + Http::EscapeData(file.string()) + (mode == Mode::ReadAlone ? "?immutable=1" : "");
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (mode == Mode::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &opened, flags, PlainReads::Name());
    handle.reset(opened);
    Check(code, opened);
    WaitForLocks(lockWait);

    if (mode == Mode::Write) {
        WriteThroughLog(lockWait);
        Execute("PRAGMA synchronous = NORMAL");
    } else {
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

// Another program may have left the file to a rollback journal. Leaving it turns this connection's read lock into a
// write lock, where SQLite waits for nobody, as two connections that both waited there would wait for ever. This one
// holds no transaction, so it can wait safely: it tries again until the wait is over.
void Database::WriteThroughLog(std::chrono::milliseconds lockWait) {
    using namespace std::chrono;
    const auto givesUpAt = steady_clock::now() + lockWait;
    for (;;) {
        // A lock that SQLite does wait for, met on the way, gets only what is left of the wait.
        WaitForLocks(std::max(duration_cast<milliseconds>(givesUpAt - steady_clock::now()), milliseconds(0)));
        try {
            Execute("PRAGMA journal_mode = WAL");
            WaitForLocks(lockWait);
            return;
        } catch (const Error& error) {
            if (!error.IsInUse() || steady_clock::now() >= givesUpAt) throw;
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
}

void Database::WaitForLocks(std::chrono::milliseconds longest) {
    sqlite3_busy_timeout(handle.get(), static_cast<int>(longest.count()));
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr), handle.get());
}

Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &prepared, nullptr), handle.get());
    return Statement(prepared);
}

void Database::CheckIntegrity() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    if (check.Step() && check.Column(0) == Value("ok")) return;
    // The check lists a page that the disk failed to give among the faults of the file, though the file may be sound.
    const Value finding = check.Column(0);
    const auto* text = std::get_if<std::string>(&finding);
    const bool isUnread = text && (text->find("unable to get the page") != std::string::npos ||
                                   text->find("failed to get page") != std::string::npos);
    const int code = isUnread ? SQLITE_IOERR : SQLITE_CORRUPT;
    throw Error(code, sqlite3_errstr(code));
}

fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }
fs::path JournalOf(const fs::path& file) { return file.string() + "-journal"; }

fs::path SetAside(const fs::path& file) {
    const auto aside = Files::SetAside(file);
    if (!aside) throw Error(SQLITE_CANTOPEN, "it is damaged and cannot be moved");
    std::error_code ignored;
    fs::rename(LogOf(file), LogOf(*aside), ignored);
    fs::remove(file.string() + "-shm", ignored);
    return *aside;
}

}  // namespace Sqlite
