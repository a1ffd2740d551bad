/*
 * Tests the preferences store against a real SQLite file in the data folder. Most tests change
 * values through `Prefs`, let a save happen by time, by `Save` or by closing, and then compare
 * with `OnDisk`, which loads the file apart from the open store. Trouble is made from outside:
 * damaged contents, reads or writes that fail at a chosen call, a size limit that blocks writing,
 * a second connection that holds locks, and child processes that end in mid-write. Throughout,
 * damage has to be told apart from a passing failure, since only a damaged file may be set aside.
 */
#include "engine/io/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/base/steps.h"
#include "engine/io/files.h"
#include "engine/io/prefs_file.h"
#include "engine/loop/application.h"
#include "support/failing_disk.h"
#include "support/frames.h"

namespace {

using Values = engine::PrefsFile::Values;

std::filesystem::path StoreFile() { return Application::DataFolder() / "prefs.db"; }
// Loads through a `PrefsFile` of its own, so it sees what is committed and not what the open store
// still holds in memory.
Values OnDisk() { return engine::PrefsFile(Application::DataFolder()).Load(); }
void Open() { engine::OpenPrefs(Application::DataFolder()); }

// No file can be written while it lives.
class FullDisk {
public:
    // With a limit of zero a write that would extend a file fails. The signal that comes with it
    // would end the process by default, so it is ignored. Only the soft limit is lowered, as an
    // ordinary process could not raise the hard one again.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual;
};

// Another program in the middle of a transaction on the store. It lets go on rolling back, or when it ends.
class OtherProgram {
public:
    enum Journal {
        // How the game keeps the store: readers go on seeing the last commit.
        Log,
        // Writes the changed pages into the file before the commit, and holds the file against all others until then.
        Rollback,
        // Keeps its change in memory, where it has reserved the file for itself: others read on, but can neither
        // write nor move the file to a log of their own.
        Reserved,
    };

    // A cache of one page makes SQLite spill changed pages into the file before the commit. The
    // random blobs make sure that the rows really change.
    OtherProgram(const std::filesystem::path& file, Journal journal) : database(file, Sqlite::Database::Mode::Read) {
        if (journal == Rollback) database.Execute("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1");
        if (journal == Reserved) database.Execute("PRAGMA journal_mode = DELETE");
        database.Execute(journal == Reserved ? "BEGIN IMMEDIATE; UPDATE prefs SET value = 0 WHERE rowid = 1"
                                             : "BEGIN EXCLUSIVE; UPDATE prefs SET value = randomblob(1000)");
    }
    ~OtherProgram() {
        // Joining comes first because the thread writes `hasLetGo`; read earlier, it could lead to
        // a second rollback.
        if (letGo.joinable()) letGo.join();
        if (!hasLetGo) RollBack();
    }

    void RollBack() {
        database.Execute("ROLLBACK");
        hasLetGo = true;
    }
    // The thread uses this object and its connection, so neither may be used from elsewhere until
    // the destructor has joined it.
    void RollBackAfter(std::chrono::milliseconds wait) {
        letGo = std::jthread([this, wait] {
            std::this_thread::sleep_for(wait);
            RollBack();
        });
    }

private:
    Sqlite::Database database;
    bool hasLetGo = false;
    std::jthread letGo;
};

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to make two listings
    // comparable.
    std::ranges::sort(names);
    return names;
}

TEST(Prefs, ValuesKeepTheirKindAcrossARestart) {
    // The length is given because the text holds a null byte, where a plain literal would end: 22
    // characters, the null and the two bytes of `é` make 25.
    const std::string awkward("12'; DROP TABLE prefs;\0é", 25);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
    engine::ClosePrefs();
    Open();

    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    // A value is not converted between kinds: neither the string "12" nor the float 2 is read as
    // an int, so the fallback of 5 comes back.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
}

TEST(Prefs, ChangesAndDeletionsReachTheDiskWithinASecond) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    test::RunFor(1);
    Prefs::DeleteKey("a");
    test::RunFor(1);
    EXPECT_EQ(OnDisk(), (Values{{"b", 2}}));

    // `DeleteAll` drops both the stored `b` and the `c` that was never written, but not `d`, which
    // is set after it.
    Prefs::SetInt("c", 3);
    Prefs::DeleteAll();
    Prefs::SetInt("d", 4);
    test::RunFor(1);
    EXPECT_EQ(OnDisk(), (Values{{"d", 4}}));
}

TEST(Prefs, ABatchCommitsWhatWasSetBeforeAndDuringItOnceTheLastOneCloses) {
    Prefs::SetInt("mark", 1);
    {
        const Prefs::Batch outer;
        Prefs::Save();
        {
            const Prefs::Batch inner;
            Prefs::SetInt("coins", 30);
            Prefs::Save();
        }
        // Neither the two calls of `Save`, nor the close of the inner batch, nor a second of play
        // may write anything while `outer` is open, not even `mark`, which was set before it.
        test::RunFor(1);
        EXPECT_EQ(OnDisk(), Values{});
    }
    EXPECT_EQ(OnDisk(), (Values{{"coins", 30}, {"mark", 1}}));
}

TEST(Prefs, ASaveWritesOnlyWhatChanged) {
    for (int i = 0; i < 5000; ++i) Prefs::SetString("level" + std::to_string(i), std::string(200, 'x'));
    engine::ClosePrefs();
    Open();

    Prefs::SetString("level17", "cleared");
    Prefs::Save();
    // The log holds the pages changed since the store was opened. The values alone come to 5000 *
    // 200 = 1,000,000 bytes, so a save that rewrote everything would far exceed a twentieth of the
    // file.
    EXPECT_LT(std::filesystem::file_size(Sqlite::LogOf(StoreFile())), std::filesystem::file_size(StoreFile()) / 20);
}

TEST(Prefs, ThreadsShareTheStore) {
    {
        std::vector<std::jthread> threads;
        // The prefix is captured by value, as the loop variable is gone before the thread is done.
        // The block ends by joining all threads, so the count of 4 * 50 is taken when the last
        // save is over.
        for (const std::string prefix : {"a", "b", "c", "d"})
            threads.emplace_back([prefix] {
                for (int i = 0; i < 50; ++i) {
                    Prefs::SetInt(prefix + std::to_string(i), i);
                    Prefs::Save();
                }
            });
    }
    EXPECT_EQ(OnDisk().size(), 200u);
}

TEST(Prefs, EachDamagedStoreIsSetAsideUntouched) {
    for (int i = 0; i < 500; ++i) Prefs::SetString(std::to_string(i), std::string(100, 'x'));
    engine::ClosePrefs();
    const std::string sound = *Files::Read(StoreFile());
    // No file header at all, a file cut in half, and 4096 bytes overwritten at offset 8192 behind
    // an intact header. The names count upwards because the files set aside earlier are still
    // there and must not be overwritten.
    const struct {
        std::string content, keptAs;
    } cases[] = {{"not a database at all", ".damaged"},
                 {sound.substr(0, sound.size() / 2), ".damaged-2"},
                 {std::string(sound).replace(8192, 4096, 4096, '\xff'), ".damaged-3"}};

    for (const auto& c : cases) {
        ASSERT_TRUE(Files::Write(StoreFile(), c.content));
        EXPECT_EQ(engine::OpenPrefs(Application::DataFolder()), StoreFile().string() + c.keptAs);
        EXPECT_THAT(Prefs::Keys(), testing::IsEmpty());
        Prefs::SetInt("fresh", 1);
        engine::ClosePrefs();
        EXPECT_EQ(OnDisk(), (Values{{"fresh", 1}}));
    }
    for (const auto& c : cases) EXPECT_TRUE(Files::Read(StoreFile().string() + c.keptAs) == c.content) << c.keptAs;
    EXPECT_EQ(test::Logged("The saved game is damaged"), 3);
    // The path of the file set aside is returned only when there was damage; the store made afresh
    // opens without one.
    EXPECT_EQ(engine::OpenPrefs(Application::DataFolder()), std::nullopt);
}

TEST(Prefs, AReadThatTheDiskFailsNeverSetsASoundSaveAside) {
    for (int level = 1; level <= 300; ++level) Prefs::SetString("level" + std::to_string(level), std::string(100, 'x'));
    engine::ClosePrefs();
    const auto sound = OnDisk();

    using enum test::FailingDisk::Fault;
    for (const auto fault : {Once, Lasting}) {
        // Fails the first read, then the second, and so on, until a round has no failure because
        // `nth` lies beyond the last read that opening makes.
        for (int nth = 1;; ++nth) {
            const test::FailingDisk disk(StoreFile(), nth, fault, test::FailingDisk::Failing::Reads);
            try {
                Open();
                EXPECT_EQ(Prefs::Keys().size(), sound.size()) << nth;
            } catch (const std::runtime_error& refusal) {
                // A single failure must be overcome by trying again, so only a lasting one may end
                // up here.
                EXPECT_EQ(fault, Lasting) << nth << ": " << refusal.what();
                EXPECT_THAT(refusal.what(), testing::EndsWith(": disk I/O error.")) << nth;
            }
            if (disk.Failures() == 0) break;
        }
    }
    EXPECT_EQ(test::Logged("damaged"), 0);
    EXPECT_EQ(OnDisk(), sound);
}

// Larger than the cache of the connection that loads it, so that some pages are read more than once; with commits
// still in the log, which a read without locks cannot see.
TEST(Prefs, AReadThatTheDiskFailsInALargeSaveIsTriedOnceMore) {
    for (int level = 1; level <= 2500; ++level)
        Prefs::SetString("level" + std::to_string(level), std::string(1000, 'x'));
    engine::ClosePrefs();
    {
        // The last connection to close keeps the log as it is.
        Sqlite::Database reader(StoreFile(), Sqlite::Database::Mode::Read);
        // SQLite opens a file lazily, so a query is needed to make this connection take part.
        // While it does, `ClosePrefs` is not the last to close and the log is not folded back into
        // the file.
        reader.Prepare("SELECT count(*) FROM prefs").Step();
        Open();
        Prefs::SetString("level1", "cleared");
        engine::ClosePrefs();
    }
    ASSERT_GT(std::filesystem::file_size(Sqlite::LogOf(StoreFile())), 0u);
    const auto sound = OnDisk();
    ASSERT_EQ(sound.size(), 2500u);

    // Tries every 23rd read only: 1, 24, 47 and so on.
    for (int nth = 1;; nth += 23) {
        const test::FailingDisk disk(StoreFile(), nth, test::FailingDisk::Fault::Once,
                                     test::FailingDisk::Failing::Reads);
        EXPECT_NO_THROW(Open()) << nth;
        EXPECT_EQ(Prefs::Keys().size(), sound.size()) << nth;
        if (disk.Failures() == 0) break;
    }
    EXPECT_EQ(test::Logged("damaged"), 0);

    // A save on a cold cache reads pages too. Each one is tried with a connection of its own, made under the disk.
    int failures = 0;
    for (int nth = 1;; ++nth) {
        Open();
        Prefs::SetInt("saves", nth);
        {
            const test::FailingDisk disk(StoreFile(), nth, test::FailingDisk::Fault::Once,
                                         test::FailingDisk::Failing::Reads);
            Prefs::Save();
            if (disk.Failures() == 0) break;
        }
        ++failures;
        // The failed save leaves the change pending. The disk works again by now, so the close
        // must bring it to the file.
        ASSERT_EQ(engine::ClosePrefs(), std::nullopt) << nth;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(test::Logged("Cannot save the game: disk I/O error."), failures);
    EXPECT_EQ(engine::ClosePrefs(), std::nullopt);
    // The round that ends the loop stores its number too: after 3 failures it is the fourth, and 4
    // is on the disk.
    EXPECT_EQ(OnDisk().at("saves"), Prefs::Value(failures + 1));
}

TEST(Prefs, ASaveThatAnotherProgramIsWritingIsInUseAndNeverTakenForDamage) {
    Values cleared;
    for (int level = 1; level <= 300; ++level) cleared["level" + std::to_string(level)] = std::string(100, 'x');
    for (const auto& [key, value] : cleared) Prefs::SetString(key, std::get<std::string>(value));
    engine::ClosePrefs();
    const auto sound = Files::Read(StoreFile());
    {
        const OtherProgram other(StoreFile(), OtherProgram::Rollback);
        // Makes sure that the file really is in a half-changed state, without which the test would
        // prove nothing.
        ASSERT_FALSE(Files::Read(StoreFile()) == sound) << "the other program's pages have not reached the file";
        const auto files = FilesIn(Application::DataFolder());

        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([] { Open(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is in use by another program")));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        // The refusal must leave the folder as it was, with no file set aside and none created.
        EXPECT_EQ(FilesIn(Application::DataFolder()), files);
    }
    EXPECT_EQ(test::Logged("damaged"), 0);

    OtherProgram briefly(StoreFile(), OtherProgram::Rollback);
    // Half a second is well within the three that opening waits, so this time it succeeds with the
    // old values.
    briefly.RollBackAfter(std::chrono::milliseconds(500));
    Open();
    EXPECT_EQ(OnDisk(), cleared);
    EXPECT_EQ(Prefs::Keys().size(), cleared.size());
}

TEST(Prefs, TheLastSaveWaitsAMomentForAnotherProgramsLock) {
    for (const auto journal : {OtherProgram::Log, OtherProgram::Reserved}) {
        Open();
        Prefs::SetInt("coins", 100);
        engine::ClosePrefs();
        Open();
        Prefs::SetInt("coins", 150);
        {
            OtherProgram other(StoreFile(), journal);
            // During play the frame goes on, and the save is tried again.
            const auto start = std::chrono::steady_clock::now();
            Prefs::Save();
            // A save during play must not wait for the lock as the close does.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << journal;
            // The clock started before the save, so a close that lasts until the rollback ends at
            // least 1500 ms after `start`.
            other.RollBackAfter(std::chrono::milliseconds(1500));
            EXPECT_EQ(engine::ClosePrefs(), std::nullopt) << journal;
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << journal;
        }
        EXPECT_EQ(OnDisk(), (Values{{"coins", 150}})) << journal;

        Open();
        Prefs::SetInt("coins", 200);
        {
            const OtherProgram other(StoreFile(), journal);
            const auto start = std::chrono::steady_clock::now();
            // Here the lock outlasts the wait, so the close gives up and says why. The 200 is lost
            // and the 150 from before stays.
            EXPECT_EQ(engine::ClosePrefs(), "the saved game is in use by another program") << journal;
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << journal;
        }
        EXPECT_EQ(OnDisk(), (Values{{"coins", 150}})) << journal;
    }
    // One message for each of the two journals, from the close that gave up; the close that got
    // the lock in time logs none.
    EXPECT_EQ(test::Logged("The latest progress could not be saved."), 2);
}

// A write that fails once at the close, as a disk may, costs nothing: the close tries the save again.
TEST(Prefs, TheCloseTriesTheSaveOnceMore) {
    Prefs::SetInt("coins", 100);
    engine::ClosePrefs();
    Open();
    Prefs::SetInt("coins", 150);
    {
        const test::FailingDisk disk(StoreFile(), 1, test::FailingDisk::Fault::Once);
        EXPECT_EQ(engine::ClosePrefs(), std::nullopt);
        // Shows that the failure did strike, so the success comes from a second attempt.
        EXPECT_EQ(disk.Failures(), 1);
    }
    EXPECT_EQ(test::Logged("The latest progress could not be saved."), 0);
    EXPECT_EQ(OnDisk(), (Values{{"coins", 150}}));
}

TEST(Prefs, AChangeThatAKilledProgramLeftHalfWrittenIsUndoneWhereTheDiskAllowsIt) {
    for (int level = 1; level <= 300; ++level) Prefs::SetString("level" + std::to_string(level), std::string(100, 'x'));
    engine::ClosePrefs();
    const auto sound = Files::Read(StoreFile());
    const Values cleared = OnDisk();

    const pid_t other = fork();
    if (other == 0) {
        [[maybe_unused]] const OtherProgram killed(StoreFile(), OtherProgram::Rollback);
        // `_exit` runs no destructors, so the transaction is not rolled back and its journal stays
        // behind, as after a kill.
        _exit(0);
    }
    waitpid(other, nullptr, 0);
    ASSERT_FALSE(Files::Read(StoreFile()) == sound) << "the killed program's pages have not reached the file";
    ASSERT_GT(std::filesystem::file_size(Sqlite::JournalOf(StoreFile())), 0u);
    {
        // Undoing the change means writing the old pages back. As long as that fails the store
        // must be refused, not opened half-written and not set aside.
        const test::FailingDisk cannotUndo(StoreFile(), 1, test::FailingDisk::Fault::Lasting);
        EXPECT_THAT([] { Open(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("left half-written by another")));
    }
    Open();
    EXPECT_EQ(Prefs::Keys().size(), cleared.size());
    EXPECT_EQ(test::Logged("damaged"), 0);
    EXPECT_EQ(OnDisk(), cleared);
}

TEST(Prefs, AFullDiskLosesNothingAndIsReportedOnce) {
    Prefs::SetInt("coins", 150);
    engine::ClosePrefs();
    {
        const FullDisk full;
        Open();
        EXPECT_EQ(Prefs::GetInt("coins"), 150);
        Prefs::SetInt("level", 2);
        // Time for more than one attempt to save, all of which fail, yet the log may mention it
        // only once.
        test::RunFor(3);
    }
    EXPECT_EQ(test::Logged("Cannot save the game"), 1);
    EXPECT_EQ(OnDisk(), (Values{{"coins", 150}}));

    // The unsaved change was kept in memory and goes out by itself once writing works again.
    test::RunFor(1);
    EXPECT_EQ(OnDisk(), (Values{{"coins", 150}, {"level", 2}}));
}

TEST(Prefs, AGameKilledWhileSavingLeavesAWholeEarlierState) {
    constexpr int kKeys = 100;
    // An SQLite connection must not be carried across a fork, so the store is closed before the
    // first child is made and each child opens its own.
    engine::ClosePrefs();
    for (int round = 0; round < 12; ++round) {
        int savedOnce[2];
        ASSERT_EQ(pipe(savedOnce), 0);
        const pid_t game = fork();
        if (game == 0) {
            Open();
            for (int generation = 0;; ++generation) {
                for (int key = 0; key < kKeys; ++key)
                    Prefs::SetString(std::to_string(key), std::to_string(generation) + std::string(2000, '.'));
                Prefs::Save();
                if (generation == 0) close(savedOnce[1]);
            }
        }
        // The read below returns 0 only when every copy of the write end is closed. The parent
        // drops its copy here and the child does so after its first save, so from then on a
        // complete state must exist.
        close(savedOnce[1]);
        char ignored;
        ASSERT_EQ(read(savedOnce[0], &ignored, 1), 0);
        // Shifts the moment of the kill from round to round, from 0 to 11 * 2700 = 29,700
        // microseconds after the first save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 2700));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Values stored = OnDisk();
        ASSERT_EQ(std::ssize(stored), kKeys);
        // Every value begins with its generation, so all of them being equal to that of key "0"
        // means that no save was stored in part.
        for (const auto& [key, value] : stored) ASSERT_TRUE(value == stored.at("0")) << key;
    }
}

}  // namespace
