#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devtools/solver/environment_argument_helper.h"
#include "devtools/solver/play_record_manager.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

using Json = nlohmann::ordered_json;
using testing::ElementsAre, testing::HasSubstr, testing::UnorderedElementsAre;

namespace {

// Fields not set here keep their defaults, which show up as the three "0" cells in the expected
// rows.
SheetRow ResultOf(int level, std::string endResult = "WIN") {
    const auto result = std::make_shared<SolverResult>();
    result->LevelIndex = level;
    result->endResult = std::move(endResult);
    return result;
}

// Wins the odd levels and loses the even ones, at once.
struct Player final : ISolverHandler, IPlayRecordHandler {
    // Closes open ranges: "1-" means 1 to 10 for this player.
    int GetLastLevelIndex() const override { return 10; }
    void StartLevel(int level) override { played.push_back(level); }
    void StartSolver() override {
        // Relies on StartLevel having been called first, since back() on an empty list is
        // undefined. The result is reported from inside this call, so the manager is entered again
        // before StartSolver returns.
        const int level = played.back();
        // The losing result holds & and =, which separate fields in a form, so it arrives whole
        // only if values are escaped.
        SolverManager::Instance().OnLevelFinished(level % 2, ResultOf(level, level % 2 ? "WIN" : "A&B=C"));
    }
    void StopSolver() override {}
    std::string GetSpreadsheetId() const override { return "book"; }

    std::vector<int> played;
};

class Solver : public testing::Test {
protected:
    Solver() {
        const Json settings{{"solverLog", {{"root", server.Url()}}},
                            {"spreadsheet", {{"webappURL", server.Url("/sheet")}}}};
        test::PutResource("glyphwood.settings", settings.dump());
        std::filesystem::current_path(test::TempFolder());
        solver.SetSolverHandler(player);
        ServeSheet({{"hasSheet", "false"}});
    }

    // The value that each order is answered with.
    void ServeSheet(std::map<std::string, std::string> values) {
        // The map is captured by copy because the server calls this long after ServeSheet has
        // returned. An order without an entry is answered with an empty value.
        server.Answer("/sheet", [values](const auto& request) {
            const auto value = values.find(request.parameters.at("order"));
            return test::LoopbackServer::Reply{.body =
                                                   Json{{"value", value == values.end() ? "" : value->second}}.dump()};
        });
    }

    // Each as "row value".
    std::vector<std::string> AwaitWrites(size_t count) {
        std::vector<std::string> writes;
        EXPECT_TRUE(test::RunUntil([&] {
            // Each poll scans the full list of requests again, so what the last poll gathered has
            // to go first. Orders that carry no value, such as getLastRow, are not writes and are
            // passed over.
            writes.clear();
            for (const auto& request : server.Requests("/sheet"))
                if (request.parameters.contains("value"))
                    writes.push_back(request.parameters.at("row") + " " + request.parameters.at("value"));
            return writes.size() >= count;
        }));
        return writes;
    }

    test::LoopbackServer server;
    std::shared_ptr<Player> player = std::make_shared<Player>();
    SolverManager& solver = SolverManager::Instance();
};

}  // namespace

TEST(SolverLevels, RangesMayBeOpenAndNonsenseIsSkipped) {
    EXPECT_THAT(ParseLevelList("3,5-7,x,9-", 10), ElementsAre(3, 5, 6, 7, 9, 10));
    // "-2" gives 1 and 2. The backward range, the empty part and the range that ends far beyond
    // level 10 add nothing; the last one is not cut down to 10.
    EXPECT_THAT(ParseLevelList("-2,7-5,,1-2147483647", 10), ElementsAre(1, 2));
}

TEST(SolverRows, AFullResultFillsTheHeadersColumns) {
    Match3SolverResult result;
    result.CustomEndResult = Match3GameEndReason::TIME_BOMB;
    result.LeftMissions = {{"red", 2}, {"blue", 0}};
    result.MoveCoordinates = {{1, 2}};
    const auto row = result.GetValue();
    // The row needs as many cells as the header, or values would stand under the wrong titles.
    ASSERT_EQ(row.size(), Match3SolverHeader().GetValue().size());
    EXPECT_THAT((std::array{row[4], row[8], row[9], row[10]}), ElementsAre("TIME_BOMB", "red:2,blue:0", "", "1:2"));
}

TEST_F(Solver, RowsWaitForTheSheetAndFollowItsLastRow) {
    ServeSheet({{"hasSheet", "True"}, {"getLastRow", "7"}});
    solver.SheetHeader = std::make_shared<Match3SolverHeader>();
    // Level 1 is won at once and left after one play, while level 2 is lost and played twice. That
    // makes three rows after the sheet's last row 7, namely 8 to 10, plus the header in row 1.
    solver.StartSolver({.sheetName = "night", .levels = "1-2", .advanceAfterWinning = true, .playCount = 2});
    EXPECT_THAT(AwaitWrites(4),
                UnorderedElementsAre(HasSubstr(R"(1 ["RepoId",)"), R"(8 ["1","WIN","0","0","0"])",
                                     R"(9 ["2","A&B=C","0","0","0"])", R"(10 ["2","A&B=C","0","0","0"])"));
}

TEST_F(Solver, BufferedRowsGoInBlocksAndNoneIsLeftBehind) {
    // Three plays in blocks of two: the first block fills rows 2 and 3, and the one left at the
    // end goes to row 4. A block is a list of rows, even when it holds just one.
    solver.SendLogLevelCount = 2;
    solver.StartSolver({.sheetName = "night", .levels = "1,3,5"});
    EXPECT_THAT(AwaitWrites(2), UnorderedElementsAre(R"(2 [["1","WIN","0","0","0"],["3","WIN","0","0","0"]])",
                                                     R"(4 [["5","WIN","0","0","0"]])"));
}

TEST_F(Solver, AStoppedOrEmptyRunPlaysNothingMore) {
    solver.StartSolver({.levels = "1-"});
    // Level 1 was played within StartSolver itself. Stopping before a frame has passed must keep
    // level 2 from starting, and the five frames give it the chance to.
    solver.StopSolver();
    test::RunFrames(5);
    // No level can be read from this list, so the solver does not become active and the list of
    // played levels stays as it was.
    solver.StartSolver({.levels = "none"});
    EXPECT_FALSE(solver.IsActive());
    EXPECT_THAT(player->played, ElementsAre(1));
}

TEST_F(Solver, RecordedPlaysAreWrittenUnlessTheSheetFails) {
    PlayRecordManager& recorder = PlayRecordManager::Instance();
    recorder.SetPlayRecordHandler(player);
    const auto recordTwo = [&] {
        recorder.StartRecord("by hand");
        // Both writes are only started here and the recording stops right away, yet the rows must
        // still arrive.
        for (const int level : {4, 5}) StartRoutine(Owner::App(), recorder.SendLog(ResultOf(level)));
        recorder.StopRecord();
    };
    recordTwo();
    EXPECT_THAT(AwaitWrites(2), UnorderedElementsAre(HasSubstr(R"(2 ["4")"), HasSubstr(R"(3 ["5")")));

    server.On("/sheet", {.status = 500, .body = "<html>"});
    recordTwo();
    // Both results of the second recording are given up, while the server's reply is logged just
    // once.
    EXPECT_TRUE(test::RunUntil([] { return test::Logged("A result is dropped") == 2; }));
    EXPECT_EQ(test::Logged("respond text=<html>"), 1);
}

TEST_F(Solver, TheSheetClientReadsValuesOfTheirOwnShape) {
    ServeSheet({{"getLastRow", "7"}, {"getRange", R"([["a","b"]])"}, {"getCol", "{}"}});
    // The lambda captures nothing on purpose: the closure is a temporary that is gone once the
    // routine suspends, and captures would go with it. The book lives in the routine's own frame.
    const RoutineHandle reading = StartRoutine(Owner::App(), []() -> Routine {
        const SpreadsheetManager book("book");
        const int firstEmpty = co_await book.GetFirstEmptyRow("s");
        // The last row is 7, so the first empty one is 8.
        EXPECT_EQ(firstEmpty, 8);
        const auto block = co_await book.GetRange("s", 1, 2, 3, 4);
        EXPECT_THAT(block.value(), ElementsAre(ElementsAre("a", "b")));
        // getRow has no entry in the served values, so its answer is an empty text, which reads as
        // no row.
        const auto row = co_await book.GetRow("s", 1, 1, 1);
        EXPECT_FALSE(row);
        // An object where a list is due ends the routine at this await, so the line below is not
        // reached.
        co_await book.GetColumn("s", 1, 1, 1);
        ADD_FAILURE() << "An object is no column";
    }());
    ASSERT_TRUE(test::RunUntil([&] { return !reading.IsRunning(); }));
    ASSERT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(server.Requests()[1].body, "order=getRange&sheetId=book&sheetName=s&row=1&col=2&width=3&height=4");
}

TEST_F(Solver, EachSheetOrderSendsItsOwnFields) {
    const SpreadsheetManager book("b");
    const auto send = [](auto order) {
        // The order is moved into a parameter of the inner routine, whose frame keeps it alive
        // until it has finished. A reference would dangle as soon as send returns.
        StartRoutine(Owner::App(), [](auto task) -> Routine { co_await task; }(std::move(order)));
    };
    send(book.SetColumn("s", 1, 2, {}));
    send(book.SetColor("s", 1, 2, 3, 4, "red"));
    send(book.SetValue("s", 1, 2, "x"));
    send(book.GetValue("s", 1, 2));
    send(book.GetDataRange("s"));
    send(book.CreateSheetIfNotExist("s"));
    send(book.DeleteSheetIfExist("s"));
    send(book.GetSheetNames());
    ASSERT_TRUE(test::RunUntil([&] { return server.Requests().size() == 8; }));

    std::vector<std::string> forms;
    for (const auto& request : server.Requests()) forms.push_back(request.body);
    // The eight orders run side by side, so their order of arrival is left open.
    EXPECT_THAT(
        forms, UnorderedElementsAre(testing::StartsWith("order=setCol&sheetId=b&sheetName=s&row=1&col=2&value="),
                                    "order=setColor&sheetId=b&sheetName=s&row=1&col=2&width=3&height=4&value=red",
                                    "order=setValue&sheetId=b&sheetName=s&row=1&col=2&value=x",
                                    "order=getValue&sheetId=b&sheetName=s&row=1&col=2",
                                    "order=getDataRange&sheetId=b&sheetName=s",
                                    "order=createSheetIfNotExist&sheetId=b&sheetName=s",
                                    "order=deleteSheetIfExist&sheetId=b&sheetName=s", "order=getSheetNames&sheetId=b"));
}

TEST_F(Solver, ABatchRunLogsEveryPlayAndQuitsOnceItsTotalIsSent) {
    // None of these counts as an argument: a link with = in its query, a name led by dashes, and a
    // text with two equals signs.
    EnvironmentArgumentHelper::SetEditorDebugArgument({"glyphwood-ksedu://open?code=1", "--size=1", "a=b=c"});
    EXPECT_FALSE(EnvironmentArgumentHelper::HasArgument());

    server.On("/log.xlg", {});
    // Names are matched whatever their case, and a value may hold a space.
    EnvironmentArgumentHelper::SetEditorDebugArgument({"rungroup=at night", "LEVELS=1-2", "PlayCount=2"});
    EXPECT_EQ(Display::Size(), Vec2(90, 160));
    EnvironmentArgumentHelper::StartSolver(nullptr, player, 4);
    ASSERT_TRUE(test::RunUntil([] { return test::TheEngine().ExitCode().has_value(); }, 60));

    std::vector<std::string> plays;
    for (const auto& request : server.Requests("/log.xlg")) {
        EXPECT_EQ(request.parameters.at("RunGroup"), "at night");
        EXPECT_THAT(request.parameters.at("ExecutionTime"), testing::MatchesRegex(R"(00:00:00(\.[0-9]{7})?)"));
        plays.push_back(request.parameters.at("LevelIndex") + request.parameters.at("EndResult"));
    }
    // Two levels played twice make four entries, and the total follows as level 0. Without
    // advanceAfterWinning, level 1 is repeated although it was won.
    EXPECT_THAT(plays, UnorderedElementsAre("1WIN", "1WIN", "2A&B=C", "2A&B=C", "0TOTAL"));
    // The log lies in a folder named after the run group. It has one line for each of the three
    // arguments and each of the four plays, and [^\n]* keeps a match from running over into the
    // next line.
    EXPECT_THAT(Files::Read(std::filesystem::directory_iterator("at night")->path()).value(),
                testing::MatchesRegex("StartApplication: 2026[^\n]*\n(Parameter: [^\n]*\n){3}(OnEndGame: [^\n]*\n){4}"
                                      "OnEndSolver: [^\n]*\n"));
}

TEST_F(Solver, ABatchRunQuitsAlsoWhenTheServerNeverAnswers) {
    server.On("/log.xlg", {.stalls = true});
    EnvironmentArgumentHelper::SetEditorDebugArgument({"Levels=1"});
    EnvironmentArgumentHelper::StartSolver(nullptr, player, 1);
    // The stalled request must not hold the exit back, so the limit is far shorter than the 60 of
    // the run above.
    EXPECT_TRUE(test::RunUntil([] { return test::TheEngine().ExitCode().has_value(); }, 8));
}
