#include "analytics/event_log/log_queue.h"

#include <nlohmann/json.hpp>

#include "platform/diagnostics/debugger.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS fastlog(LogSchemaId TEXT PRIMARY KEY NOT NULL, TimeStamp INTEGER NOT NULL,"
    "  EventName TEXT NOT NULL, Log TEXT NOT NULL, State INTEGER NOT NULL, TryCount INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS fastlog_TimeStamp ON fastlog(TimeStamp);"
    "CREATE INDEX IF NOT EXISTS fastlog_State ON fastlog(State);"
    "CREATE INDEX IF NOT EXISTS fastlog_TryCount ON fastlog(TryCount)";

constexpr char kSelectWaiting[] =
    "SELECT rowid, LogSchemaId, TimeStamp, EventName, Log, State, TryCount FROM fastlog WHERE State <> ?"
    "  ORDER BY TimeStamp, rowid LIMIT ?";

int64_t Stored(LogState state) { return static_cast<int64_t>(state); }

Sqlite::Database Open(const std::filesystem::path& file) {
    Sqlite::Database database(file, Sqlite::Database::Mode::Write);
    // Events are added at the end and sent from the start: the few pages at either end and the way down to them are
    // all that a cache needs, where the usual one would grow to 2 MB as the queue does while no server takes it.
    database.Execute("PRAGMA cache_size = -64");
    database.CheckIntegrity();
    database.Execute(kSchema);
    // Fails on a table of another shape.
    database.Prepare(kSelectWaiting);
    return database;
}

Sqlite::Database Replace(const std::filesystem::path& file, std::string_view damage) {
    Debugger::Warning("The event queue is damaged and is set aside: {}", damage);
    try {
        Sqlite::SetAside(file);
        return Open(file);
    } catch (const std::exception& failure) {
        Debugger::Warning("The event queue is kept in memory: {}", failure.what());
    }
    return Open(":memory:");
}

Sqlite::Database KeepInMemory(std::string_view reason) {
    Debugger::Warning("The event queue is kept in memory, and its file is left for the next start: {}", reason);
    return Open(":memory:");
}

// Only damage sets the file aside. Any other failure, such as a failed write, a full disk or a lock, may be gone by
// the next start, which then sends the rows that wait in it.
Sqlite::Database OpenOrReplace(const std::filesystem::path& file) {
    for (int triesLeft = 1;; --triesLeft) {
        try {
            return Open(file);
        } catch (const Sqlite::Error& error) {
            if (error.IsDamage()) return Replace(file, error.what());
            if (triesLeft == 0) return KeepInMemory(error.what());
            Debugger::Warning("The event queue cannot be opened and is tried once more: {}", error.what());
        }
    }
}

std::string Serialize(const TextMap& fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields) object[key] = value;
    return object.dump();
}

std::optional<LogSchema> ReadRow(const Sqlite::Statement& select) try {
    const auto text = [&](int column) { return std::get<std::string>(select.Column(column)); };
    const auto number = [&](int column) { return std::get<int64_t>(select.Column(column)); };

    TextMap fields;
    const Json object = Json::parse(text(4));
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) fields.Set(key, value.get<std::string>());
    return LogSchema{text(1), DateTime::FromTicks(number(2)),   text(3),
                     fields,  static_cast<LogState>(number(5)), static_cast<int>(number(6))};
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

LogQueue::LogQueue(const std::filesystem::path& file) : database(OpenOrReplace(file)) {}

void LogQueue::Save(const LogSchema& row) {
    database
        .Prepare(
            "INSERT INTO fastlog VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(LogSchemaId)"
            "  DO UPDATE SET Log = excluded.Log, State = excluded.State, TryCount = excluded.TryCount")
        .With({row.LogSchemaId, row.TimeStamp.Ticks(), row.EventName, Serialize(row.Log), Stored(row.State),
               int64_t{row.TryCount}})
        .Step();
}

void LogQueue::Delete(const std::string& id) {
    database.Prepare("DELETE FROM fastlog WHERE LogSchemaId = ?").With({id}).Step();
}

std::vector<LogSchema> LogQueue::Waiting(int limit) {
    std::vector<LogSchema> rows;
    Sqlite::Statement select = database.Prepare(kSelectWaiting);
    for (select.With({Stored(LogState::SENDING), int64_t{std::max(limit, 0)}}); select.Step();) {
        if (auto row = ReadRow(select))
            rows.push_back(std::move(*row));
        else
            database.Prepare("DELETE FROM fastlog WHERE rowid = ?").With({select.Column(0)}).Step();
    }
    return rows;
}

int LogQueue::Count() { return Number("SELECT count(*) FROM fastlog"); }

int LogQueue::DeleteOlderThan(DateTime utc) {
    database.Prepare("DELETE FROM fastlog WHERE TimeStamp < ?").With({utc.Ticks()}).Step();
    return Number("SELECT changes()");
}

int LogQueue::ResetInterrupted() {
    database.Prepare("UPDATE fastlog SET State = ?, TryCount = 0 WHERE State = ?")
        .With({Stored(LogState::PENDING), Stored(LogState::SENDING)})
        .Step();
    return Number("SELECT changes()");
}

int LogQueue::Number(const char* sql) {
    Sqlite::Statement select = database.Prepare(sql);
    select.Step();
    return static_cast<int>(std::get<int64_t>(select.Column(0)));
}
