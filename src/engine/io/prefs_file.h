#pragma once

#include <map>

#include "engine/io/prefs.h"
#include "engine/io/sqlite.h"

namespace engine {

// The preference store on disk: "prefs.db" in a data folder.
class PrefsFile {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;

    struct Changes {
        bool IsEmpty() const { return !deletesAll && !purges && values.empty(); }

        bool deletesAll = false;
        // Old values otherwise linger in the file until its log is next folded in.
        bool purges = false;
        // A key without a value is deleted.
        std::map<std::string, std::optional<Prefs::Value>> values;
    };

    // A save during play fails at once on a lock, and is tried again soon; the last one of a run waits a moment.
    enum class Patience { FailsOnLocks, WaitsForLocks };

    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();

    // A damaged file is set aside. Throws std::runtime_error, with one line for the player, for one that cannot be
    // read or that another program still holds after a moment's wait, since playing on would save a new player over
    // it.
    Values Load();
    // Where the last Load kept a damaged file.
    const std::optional<std::filesystem::path>& DamagedCopy() const { return damagedCopy; }
    // All or nothing. Throws Sqlite::Error.
    void Commit(const Changes& changes, Patience patience);

private:
    class Writer;

    std::filesystem::path file;
    std::optional<std::filesystem::path> damagedCopy;
    std::unique_ptr<Writer> writer;
};

}  // namespace engine
