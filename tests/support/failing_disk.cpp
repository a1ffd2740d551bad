#include "support/failing_disk.h"

#include <sqlite3.h>

#include <list>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test {
namespace {

// A copy of a file's own methods, with the reads and writes checked first. The file itself stays the one that its own
// file system made, so that every other method is its own.
struct Methods {
    sqlite3_io_methods checked;
    const sqlite3_io_methods* own;
};

// Connections may outlive the disk, and every thread writes through it: the state is the process's.
struct State {
    std::mutex mutex;
    sqlite3_vfs vfs{};
    sqlite3_vfs* own = nullptr;
    std::list<Methods> methods;
    // Each checked file's own methods. A layer above the disk may put its own in the file's place.
    std::map<sqlite3_file*, const sqlite3_io_methods*> owners;
    bool failing = false;
    std::string database;
    // The open files of that database.
    std::set<sqlite3_file*> files;
    int nth = 0;
    FailingDisk::Fault fault = FailingDisk::Fault::Once;
    FailingDisk::Failing kind = FailingDisk::Failing::Writes;
    int counted = 0;
    int failures = 0;
};

State& TheState() {
    static State state;
    return state;
}

const sqlite3_io_methods& Own(sqlite3_file* file) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    return *state.owners.at(file);
}

bool Fails(sqlite3_file* file, FailingDisk::Failing kind) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (!state.failing || state.kind != kind || !state.files.contains(file)) return false;
    const int nth = ++state.counted;
    const bool fails = nth == state.nth || (state.fault == FailingDisk::Fault::Lasting && nth > state.nth);
    state.failures += fails;
    return fails;
}

int Close(sqlite3_file* file) {
    const sqlite3_io_methods& own = Own(file);
    {
        State& state = TheState();
        const std::scoped_lock lock(state.mutex);
        state.files.erase(file);
        state.owners.erase(file);
    }
    return own.xClose(file);
}

using enum FailingDisk::Failing;

int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    return Fails(file, Reads) ? SQLITE_IOERR_CORRUPTFS : Own(file).xRead(file, data, size, offset);
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    return Fails(file, Writes) ? SQLITE_IOERR_WRITE : Own(file).xWrite(file, data, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Fails(file, Writes) ? SQLITE_IOERR_TRUNCATE : Own(file).xTruncate(file, size);
}

int MapIndex(sqlite3_file* file, int region, int size, int grows, void volatile** mapped) {
    if (grows && Fails(file, Writes)) {
        *mapped = nullptr;
        return SQLITE_IOERR_SHMSIZE;
    }
    return Own(file).xShmMap(file, region, size, grows, mapped);
}

const sqlite3_io_methods* Checked(const sqlite3_io_methods* own) {
    State& state = TheState();
    for (const Methods& known : state.methods)
        if (known.own == own) return &known.checked;
    Methods& added = state.methods.emplace_back(Methods{*own, own});
    added.checked.xClose = Close;
    added.checked.xRead = Read;
    added.checked.xWrite = Write;
    added.checked.xTruncate = Truncate;
    if (own->iVersion >= 2) added.checked.xShmMap = MapIndex;
    return &added.checked;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    State& state = TheState();
    const int code = state.own->xOpen(state.own, name, file, flags, outFlags);
    const std::scoped_lock lock(state.mutex);
    if (code == SQLITE_OK && file->pMethods && name && std::string_view(name).starts_with(state.database)) {
        state.owners[file] = file->pMethods;
        file->pMethods = Checked(file->pMethods);
        state.files.insert(file);
    }
    return code;
}

}  // namespace

FailingDisk::FailingDisk(const std::filesystem::path& database, int nth, Fault fault, Failing failing) {
    State& state = TheState();
    {
        const std::scoped_lock lock(state.mutex);
        if (state.failing) throw std::logic_error("There is a failing disk already");
        if (!state.own) {
            state.own = sqlite3_vfs_find(nullptr);
            state.vfs = *state.own;
            state.vfs.zName = "failing-disk";
            state.vfs.xOpen = Open;
        }
        // SQLite names files by their real paths.
        state.database = std::filesystem::weakly_canonical(database).string();
        state.nth = nth;
        state.fault = fault;
        state.kind = failing;
        // Those of an earlier disk fail no more.
        state.files.clear();
        state.counted = state.failures = 0;
        state.failing = true;
    }
    sqlite3_vfs_register(&state.vfs, 1);
}

FailingDisk::~FailingDisk() {
    State& state = TheState();
    sqlite3_vfs_unregister(&state.vfs);
    const std::scoped_lock lock(state.mutex);
    state.failing = false;
}

int FailingDisk::Failures() const {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    return state.failures;
}

}  // namespace test
