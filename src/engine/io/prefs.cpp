/*
 * Keeps the preferences in one in-memory store behind a mutex and writes the differences to disk
 * in batches. Reads are answered from memory; setters and deletions change memory and note the
 * change as unsaved. Saving hands the unsaved set to the file object and empties it only on
 * success. OpenPrefs comes first, since it replaces whatever the store held; CommitPrefsIfDue is
 * then called repeatedly, and ClosePrefs makes the last save and lets go of the file.
 */
#include "engine/io/prefs.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/base/console.h"
#include "engine/base/steps.h"
#include "engine/io/prefs_file.h"
#include "engine/io/prefs_purge.h"
#include "engine/time/clock.h"

namespace {

// In seconds, the least time between two commits started by CommitPrefsIfDue. An explicit Save
// does not wait for it.
constexpr double kCommitInterval = 0.5;

// Every value is in memory; the file gets only what changed.
struct Store {
    std::mutex mutex;
    engine::PrefsFile::Values values;
    engine::PrefsFile::Changes unsaved;
    std::unique_ptr<engine::PrefsFile> file;
    double nextCommitAt = 0;
    // True from a failed commit until the next one that succeeds, so that a run of failures is
    // reported once.
    bool isFailing = false;
    int openBatches = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Holds the lock for as long as the callable runs. The mutex is not recursive, so a callable must
// not call back into Prefs. The plain auto return type hands results out as copies, not as
// references into the store.
template <class Use>
auto WithStore(Use use) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    return use(store);
}

template <class T>
std::optional<T> FindAs(std::string_view key) {
    auto value = Prefs::Find(key);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(std::move(*value));
}

void Set(std::string_view key, Prefs::Value value) {
    WithStore([&](Store& store) {
        const auto [entry, isNew] = store.values.try_emplace(std::string(key));
        // A new entry starts as the int 0, so without the isNew test a first SetInt(key, 0) would
        // look unchanged and never reach the file.
        if (!isNew && entry->second == value) return;
        entry->second = value;
        // Replaces an earlier unsaved change to the same key, including a pending deletion.
        store.unsaved.values[entry->first] = std::move(value);
    });
}

struct Failure {
    std::string reason;
    bool isNew;
};

// The changes stay for the next attempt when it fails.
std::optional<Failure> Commit(Store& store, engine::PrefsFile::Patience patience) {
    // Called with the store locked, so no other thread can add a change between the write and the
    // clearing of the unsaved set, where it would be lost.
    if (!store.file || store.unsaved.IsEmpty() || store.openBatches > 0) return std::nullopt;
    try {
        store.file->Commit(store.unsaved, patience);
        store.unsaved = {};
        store.isFailing = false;
        return std::nullopt;
    } catch (const Sqlite::Error& error) {
        // The exchange returns the previous flag: the first failure gives isNew true, the
        // following ones false.
        return Failure{error.what(), !std::exchange(store.isFailing, true)};
    }
}

// Reports the first failure of a run of them.
std::optional<std::string> SaveWith(engine::PrefsFile::Patience patience) {
    const auto failure = WithStore([&](Store& store) { return Commit(store, patience); });
    // Logged outside the lock: the console's listeners read preferences.
    if (failure && failure->isNew)
        Console::Error(fmt::format("Cannot save the game: {}. It will be tried again.", failure->reason));
    return failure ? std::optional(failure->reason) : std::nullopt;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return FindAs<int>(key).value_or(fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return FindAs<float>(key).value_or(fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return FindAs<std::string>(key).value_or(std::string(fallback));
}

std::optional<Prefs::Value> Prefs::Find(std::string_view key) {
    return WithStore([&](const Store& store) {
        const auto found = store.values.find(key);
        return found == store.values.end() ? std::nullopt : std::optional(found->second);
    });
}

bool Prefs::HasKey(std::string_view key) {
    return WithStore([&](const Store& store) { return store.values.contains(key); });
}

std::vector<std::string> Prefs::Keys() {
    return WithStore([](const Store& store) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : store.values) keys.push_back(key);
        return keys;
    });
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
    WithStore([name = std::string(key)](Store& store) {
        // An entry without a value tells the file to delete the row. A key that is not in memory
        // adds no change.
        if (store.values.erase(name)) store.unsaved.values[name].reset();
    });
}

void Prefs::DeleteAll() {
    WithStore([](Store& store) {
        store.values.clear();
        // Earlier unsaved changes are dropped, as the whole table goes. Values set afterwards join
        // this same set and are written after the deletion, in one transaction.
        store.unsaved = {.deletesAll = true, .purges = true};
    });
}

void Prefs::Save() { SaveWith(engine::PrefsFile::Patience::FailsOnLocks); }

Prefs::Batch::Batch() {
    WithStore([](Store& store) { ++store.openBatches; });
}

Prefs::Batch::~Batch() {
    // With two batches open, the first to close takes the count from 2 to 1 and saves nothing; the
    // second reaches 0 and saves. Save runs after the lock is released, because it takes the lock
    // itself.
    if (WithStore([](Store& store) { return --store.openBatches == 0; })) Save();
}

void Prefs::SaveAndPurge() {
    // The flag alone makes the unsaved set non-empty, so the commit goes ahead even if no value
    // has changed.
    WithStore([](Store& store) { store.unsaved.purges = true; });
    Save();
}

std::optional<std::filesystem::path> engine::OpenPrefs(const std::filesystem::path& dataFolder) {
    auto file = std::make_unique<PrefsFile>(dataFolder);
    // Loading happens before the store is touched, so an exception from it leaves the store as it
    // was.
    auto values = file->Load();
    auto damagedCopy = file->DamagedCopy();
    WithStore([&](Store& store) {
        store.file = std::move(file);
        store.values = std::move(values);
        store.unsaved = {};
    });
    return damagedCopy;
}

void engine::CommitPrefsIfDue() {
    const bool isDue = WithStore([now = Time::Real()](Store& store) {
        if (now < store.nextCommitAt) return false;
        // Moved on before the save and whatever its outcome: a save started at 10.0 allows the
        // next at 10.5, which also paces the retries after a failure.
        store.nextCommitAt = now + kCommitInterval;
        return true;
    });
    if (isDue) Prefs::Save();
}

std::optional<std::string> engine::ClosePrefs() {
    using enum PrefsFile::Patience;
    // A failed save drops its connection, so the second try meets the disk afresh.
    auto failure = SaveWith(WaitsForLocks);
    // This try does not wait for locks, so closing waits for them once at most. Its outcome
    // replaces the first one.
    if (failure) failure = SaveWith(FailsOnLocks);
    WithStore([](Store& store) { store.file.reset(); });
    if (failure) Console::Error("The latest progress could not be saved.");
    return failure;
}
