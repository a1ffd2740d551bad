// glyphwood-trial NAME DATA_FOLDER: one measurement of the whole game, played by the driver on its virtual clock.

#include <fmt/format.h>

#include <thread>

#include "app/level_skip.h"
#include "data/levels/data_container.h"
#include "driver/board.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/base/steps.h"
#include "engine/draw/renderer.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"
#include "gl_window.h"
#include "meters.h"
#include "play/marking/marking_lines.h"
#include "ui/director/scene.h"

using namespace bench;
using namespace drive;

namespace {

constexpr int kBoardSize = 12;

void Run(Session& session, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
        try {
            Execute(session, line);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}\n{}", line, failure.what(), DescribeScreen()));
        }
    }
}

// The game without a window of its own, drawn into ours, so that its logic and its drawing can be timed apart.
struct ShownGame {
    explicit ShownGame(Options& options) : session(options) { engine::StartRenderer(); }

    // False when the picture has not changed.
    bool Draw() {
        const bool isDrawn = engine::DrawIfChanged(false);
        if (isDrawn) window.Show();
        return isDrawn;
    }

    GlWindow window;
    Session session;
};

// Of the largest boards, the first one.
std::string OpenLargeBoard() {
    for (const auto& [mode, name] :
         {std::pair(GameUtility::MODE::DEFAULT, "normal"), {GameUtility::MODE::HARD_MODE, "hard"}}) {
        const auto& packages = Root::Data().PackagesOf(mode);
        for (size_t packIdx = 0; packIdx < packages.size(); ++packIdx)
            for (size_t levelIdx = 0; levelIdx < packages[packIdx].levels.size(); ++levelIdx)
                if (packages[packIdx].levels[levelIdx].size == kBoardSize)
                    return fmt::format("open PopModePlayScene {} {} {}", packIdx, levelIdx, name);
    }
    throw Failure("no level has a board that large");
}

void PlayHalfOfLargeBoard(Session& session) {
    Run(session, {"await MainScene"});
    Run(session, {OpenLargeBoard(), "solve 4", "wait 7"});
}

// Leaves the saved game of the returning player whom most trials start from.
void Prepare(Options& options) {
    Session session(options);
    Run(session, {"set-pref REWARD_TIME 2026/03/10", "cleared 60", "wait 5", "go-home"});
    session.Quit();
}

// The loading screen is drawn once. Its waits and the fade pass undrawn, as fast as they can.
void StartUp(Options& options) {
    ShownGame game(options);
    game.session.Start();
    game.Draw();
    const auto isThere = [] { return Scene::CurrentScene() && Scene::CurrentScene()->Name() == "MainScene"; };
    if (!game.session.RunUntil([&] { return isThere() && !Scene::IsSceneChanging(); }, 60))
        throw Failure("the main screen did not come");
    game.Draw();
    Tell("started", Now());
}

// Back and forth along a row, one cell a frame.
void Drag(Options& options) {
    constexpr int kFrames = 400, kRow = 5;
    ShownGame game(options);
    PlayHalfOfLargeBoard(game.session);
    std::vector<Vec2> path;
    for (int step = 0; step < 2 * (kBoardSize - 2); ++step)
        path.push_back(StrokeBetween({0, kRow}, {1 + std::abs(step - (kBoardSize - 2)), kRow}).value().to);
    Press(game.session, StrokeBetween({0, kRow}, {0, kRow}).value().from);
    game.Draw();

    const Sprite& line = *SceneObject::FindAll<MarkingLines>().at(0)->markingLine->image;
    std::vector<Cost> logic, drawing;
    int drawCalls = 0, lateFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Rect before = line.WorldBounds();
        Input::Feed::Move(path[frame % path.size()]);
        logic.push_back(CostOf([&] { game.session.RunFrames(); }));
        bool isDrawn = false;
        drawing.push_back(CostOf([&] { isDrawn = game.Draw(); }));
        drawCalls = std::max(drawCalls, engine::LastDrawCalls());
        if (!isDrawn || line.WorldBounds() == before) ++lateFrames;
    }
    Tell("drawing", Median(drawing));
    Tell("logic", Percentile(logic, 0.99));
    Tell("drawCalls", drawCalls);
    Tell("lateFrames", lateFrames);
}

// Each screen is seen for the first time in the process, which is when it costs most.
void ChangeScreens(Options& options) {
    ShownGame game(options);
    Run(game.session, {"await MainScene"});
    game.Draw();

    std::vector<Cost> frames, longest;
    game.session.runFrame = [&](Engine& engine) {
        frames.push_back(CostOf([&] {
            engine.Step();
            game.Draw();
        }));
    };
    for (const std::string& change :
         std::vector<std::string>{"open PackageScene", "open LevelScene 3", "open PopModePlayScene 3 1",
                                  OpenLargeBoard(), "open HolidayCalendarScene", "open PackageScene hard",
                                  "open ProModePlayScene 0 1 pro", "open MainScene"}) {
        frames.clear();
        Run(game.session, {change, "wait 0.5"});
        longest.push_back(Percentile(frames, 1));
        fmt::print(stderr, "{}: {:.1f} ms, {:.1f} ms of processor\n", change, longest.back().clock, longest.back().cpu);
    }
    Tell("longest", Percentile(longest, 1));
    Tell("peak", PeakMegabytes());
}

// In the game's own window, at its own pace.
void StandStill(Options& options) {
    constexpr int kFrames = 4 * engine::kVirtualFrameRate;
    options.host.engine.isHeadless = false;
    options.host.engine.shrinksToFit = false;
    Session session(options);
    engine::StartTime(true);
    Clock::Set(*options.host.engine.now);
    PlayHalfOfLargeBoard(session);

    const int drawnBefore = engine::FramesDrawn();
    const Cost cost = CostOf([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kFrames; ++frame) {
            session.RunFrames();
            std::this_thread::sleep_until(start +
                                          frame * std::chrono::microseconds(1'000'000) / engine::kVirtualFrameRate);
        }
    });
    Tell("framesDrawn", engine::FramesDrawn() - drawnBefore);
    Tell("percent", 100 * cost.cpu / cost.clock);
}

// From a new player's first level on. Drawing every frame would take half an hour, so one in a few hundred is.
// Both measures are taken on the main screen: the moment a level is cleared, its board and effects are still held, and
// the boards of level 50 and level 500 differ. The driver's copy of the log is let go each frame, since it is no part
// of the game and its lines would lie about the heap.
void PlayLong(Options& options) {
    constexpr int kFramesBetweenDrawings = 251;
    ShownGame game(options);
    game.session.runFrame = [&](Engine& engine) {
        engine.Step();
        game.session.ForgetLog();
        game.session.sounds.clear();
        if (Time::FrameCount() % kFramesBetweenDrawings == 0) game.Draw();
    };
    Run(game.session, {"play-levels normal 50", "go-home"});
    Tell("at50", Megabytes());
    Run(game.session, {"play-levels normal 450", "go-home"});
    Tell("at500", Megabytes());
    Tell("peak", PeakMegabytes());
}

void LoadAndSave(Options& options) {
    constexpr int kRounds = 31;
    Session session(options);
    Run(session, {"cleared 1"});
    std::vector<Cost> costs;
    for (int round = 0; round < kRounds; ++round) costs.push_back(CostOf(Root::LoadBinary));
    Tell("loading", Median(costs));

    int stored = 1;
    const auto clearOneMore = [&] {
        Data::Level level;
        level.key = fmt::format("level_{}", stored++);
        MarkCleared(level);
        GetSaveData().recentPlayLevelIdx = stored;
        StoreSaveData();
    };
    for (const int count : {10, 1000}) {
        while (stored < count) clearOneMore();
        Prefs::Save();
        costs.clear();
        for (int round = 0; round < kRounds; ++round) {
            costs.push_back(CostOf([&] {
                clearOneMore();
                Prefs::Save();
            }));
        }
        Tell(fmt::format("saving{}", count), Median(costs));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)(Options&)> trials = {
        {"prepare", Prepare},  {"start", StartUp}, {"drag", Drag},        {"screens", ChangeScreens},
        {"still", StandStill}, {"long", PlayLong}, {"store", LoadAndSave}};
    if (argc != 3 || !trials.contains(argv[1])) throw Failure("usage: glyphwood-trial NAME DATA_FOLDER");
    Options options = Options::Parse({"--scenario", "--data-dir", argv[2]});
    trials.at(argv[1])(options);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "glyphwood-trial: {}\n", failure.what());
    return 1;
}
