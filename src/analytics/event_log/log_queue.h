#pragma once

#include <filesystem>

#include "analytics/event_log/log_schema.h"
#include "engine/io/sqlite.h"

// The rows that wait for their upload, in the table "fastlog" of one file. Operations throw Sqlite::Error when the
// file fails them.
class LogQueue {
public:
    // A damaged file is set aside for a new one. A file that fails twice in another way is left as it is for a later
    // run. Where there is no file to use, the rows last for this run only.
    explicit LogQueue(const std::filesystem::path& file);

    // A row of that id is replaced.
    void Save(const LogSchema& row);
    void Delete(const std::string& id);
    // The oldest rows that are not being sent. One that has become unreadable is deleted instead.
    std::vector<LogSchema> Waiting(int limit);
    int Count();

    // These give the number of rows that they touched.
    int DeleteOlderThan(DateTime utc);
    // Rows whose upload an earlier run never finished start afresh.
    int ResetInterrupted();

private:
    int Number(const char* sql);

    Sqlite::Database database;
};
