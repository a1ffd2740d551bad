/*
 * Prepares one data folder for each way in which a start can fail, then checks that StartGame
 * returns no engine and exactly the expected message. The lock and the database connection are
 * locals of the test, because they must hold their folders until the last case has run.
 */
#include "app/game_start.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/sqlite.h"
#include "engine/loop/folders.h"
#include "support/test_engine.h"

namespace fs = std::filesystem;

// A start that fails in the data folder or the saved game gives its one line; past the lock, a partly made engine stays
// behind, so those come last.
TEST(GameStartWithoutEngine, SaysWhyItCannotStart) {
    const fs::path folder = test::TempFolder();
    ASSERT_TRUE(Files::Write(folder / "file", ""));
    const engine::DataFolderLock otherCopy(folder / "held");
    // A directory in place of the database file is something that SQLite cannot open.
    fs::create_directories(folder / "unreadable" / "prefs.db");
    fs::create_directory(folder / "busy");
    Sqlite::Database otherProgram(folder / "busy" / "prefs.db", Sqlite::Database::Mode::Write);
    // In WAL mode others could still read during an exclusive transaction. With a rollback journal
    // it shuts readers out too, and it stays open until the connection closes.
    otherProgram.Execute("PRAGMA journal_mode = DELETE");
    otherProgram.Execute("BEGIN EXCLUSIVE");

    const struct {
        const char* story;
        fs::path dataFolder;
        const char* message;
    } cases[] = {
        {"the data folder is a file", folder / "file", "Cannot open the data folder {}: Not a directory."},
        {"it cannot be made", folder / "file" / "data", "Cannot open the data folder {}: Not a directory."},
        {"another copy uses it", folder / "held", "Another copy of the game is already using the data folder {}."},
        {"the saved game cannot be read", folder / "unreadable",
         "Cannot read the saved game {}/prefs.db: unable to open database file."},
        {"another program holds the saved game", folder / "busy",
         "The saved game {}/prefs.db is in use by another program."},
    };
    for (const auto& c : cases) {
        EngineOptions options = test::DefaultOptions();
        options.dataFolder = c.dataFolder;
        const GameStart start = StartGame(options);
        EXPECT_FALSE(start.engine) << c.story;
        // The message is chosen at run time, so fmt needs runtime() to accept it as a format.
        EXPECT_EQ(start.failure, fmt::format(fmt::runtime(c.message), c.dataFolder.string())) << c.story;
    }
}
