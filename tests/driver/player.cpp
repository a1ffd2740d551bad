/*
 * Plays the game towards an aim as a player would: look at what is on top, act on it, run some
 * frames, look again. Pursue is that loop, and the public functions give it the test for being
 * done and the step for the screens on their way. A step that returns false leaves it to Pursue to
 * close the popup or go back. The position is read afresh on each turn, so a run can start from
 * various screens.
 */
#include "driver/player.h"

#include <fmt/format.h>

#include "device/base/system_window.h"
#include "driver/board.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/base/strings.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"
#include "play/session/package_game.h"
#include "ui/director/scene.h"

namespace drive {
namespace {

using Targets = std::vector<std::string>;

// Longer than the slowest mission's board takes to pass.
constexpr double kPatience = 300;
// Gives the game some frames to react to one action before the next look.
constexpr int kFramesBetweenLooks = 12;

// The order of the targets is their priority, and at most one is tapped: of "close" and "ok", the
// second is tried only if the first cannot be found.
bool TapFirstOf(Session& session, const Targets& targets) {
    const auto controls = ReachableControls();
    for (const std::string& target : targets) {
        if (const auto control = FindControl(target, controls)) {
            Tap(session, control->point);
            return true;
        }
    }
    return false;
}

void TapOrGoBack(Session& session, const Targets& targets) {
    if (!TapFirstOf(session, targets)) PressKey(session, Key::Escape);
}

bool IsPlayScreen(const std::string& name) { return name.ends_with("PlayScene"); }

bool IsTutorialRunning() {
    return std::ranges::any_of(SceneObject::FindAll<TutorialRunner>(), &TutorialRunner::IsTutorial);
}

// Nothing between two levels, and in a daily mission.
std::optional<LevelRef> LevelBeingPlayed() {
    // Empty also while the board takes no input, so callers can't mistake a level that is on its
    // way out for the current one.
    const auto games = SceneObject::FindAll<PackageGame>();
    if (games.empty() || !games.front()->TakesBoardInput()) return std::nullopt;
    return games.front()->Level();
}

// Makes one move per call: a word's stroke if there is one, else the hub of a scrambled area, else
// a button. When none applies and no tutorial runs, it does nothing and the next look tries again.
void PlayOn(Session& session) {
    if (const auto strokes = StrokesOfWords(); !strokes.empty())
        return Swipe(session, strokes.front().from, strokes.front().to, 4);
    if (const auto hub = HubOfScrambledArea()) return Tap(session, *hub);
    if (TapFirstOf(session, {"Got it!", "Play", "Play!"}) || !IsTutorialRunning()) return;
    // A tutorial without a button of its own waits for one of these, and refuses the other.
    TapFirstOf(session, {"hint"});
    TapFirstOf(session, {"book"});
}

void LeavePlay(Session& session) {
    // A running tutorial is played on, and leaving is tried again on a later turn.
    if (IsTutorialRunning()) return PlayOn(session);
    TapOrGoBack(session, {"Play!"});
}

// The windows of the device lie over the whole game.
bool AnswerDeviceWindow(Session& session) {
    if (!device::SystemWindow::Top()) return false;
    TapOrGoBack(session, {"close_ad", "accept", "ok"});
    return true;
}

void SendPopupAway(Session& session, const std::string& name) {
    // Their buttons come once the ceremony is over.
    if (name.starts_with("Clear") && name != "ClearHolidayMissionPopup") return void(TapFirstOf(session, {"NEXT"}));
    TapOrGoBack(session, {"Claim", "close"});
}

// What to do about the screen or popup on top. False for a popup that is merely in the way.
using Step = std::function<bool(const std::string& name)>;

// Does nothing if the aim is already reached. Frames run in the loop's header, so a continue waits
// as well.
void Pursue(Session& session, const std::string& aim, const std::function<bool()>& isDone, const Step& step) {
    for (const double end = Time::Real() + kPatience; !isDone(); session.RunFrames(kFramesBetweenLooks)) {
        // The limit is 300 s of real time for the whole pursuit and is not renewed by progress.
        if (session.HasQuit() || Time::Real() > end) throw Failure("a dead end on the way to " + aim);
        if (AnswerDeviceWindow(session)) continue;
        const std::string name = MemberTakingInput();
        // The windows about the account lock the screens below them.
        if (Scene::IsLocked()) TapFirstOf(session, {"close", "ok"});
        // An empty name means that nothing takes input, as in a transition, so the loop just
        // waits.
        if (name.empty() || step(name)) continue;
        if (Scene::IsPopupOpen())
            SendPopupAway(session, name);
        else if (IsPlayScreen(name))
            LeavePlay(session);
        else
            PressKey(session, Key::Escape);
    }
}

// Points count from the lower left, so the pointer moves up and later rows come into view. On a
// height of 1000 it goes from 400 to 550, slowly, over 30 frames.
void ScrollOn(Session& session) {
    const Vec2 size(Display::Width(), Display::Height());
    Swipe(session, size * Vec2(0.5f, 0.4f), size * Vec2(0.5f, 0.55f), 30);
}

// True means that the step acted or wants to wait; false makes Pursue go back, which is the way
// out of a wrong list or level.
bool StepTowards(Session& session, const LevelRef& level, Route route, const std::string& name) {
    if (name == "MainScene") return TapFirstOf(session, {level.IsHard() ? "Extreme" : "PLAY"});
    if (name == "PausePopup") return TapFirstOf(session, {"Levels"});

    if (name.ends_with("PackageScene")) {
        // A group's ceremony is watched to its end.
        const std::string row = Strings::ToUpper(Strings::Replace(level.FindPackage()->display, "_", " "));
        // The row shows the name in capitals with spaces: "first_steps" is sought as "FIRST
        // STEPS". If it does not appear within 10 s, this is taken for the wrong list.
        return session.RunUntil([&] { return FindControl(row).has_value(); }, 10) && TapFirstOf(session, {row});
    }
    if (name.ends_with("LevelScene")) {
        // Another package's levels are on show, so go back and choose again.
        if (!IsTextVisible(level.FindPackage()->display)) return false;
        const std::string tile = level.IsBonus() ? "Bonus Challenge" : fmt::format("Level {}", level.levelIdx + 1);
        // True even when the tile was not found, or Pursue would leave the list after the scroll.
        if (!TapFirstOf(session, {tile})) ScrollOn(session);
        return true;
    }
    if (!IsPlayScreen(name)) return false;

    const auto played = LevelBeingPlayed();
    // A sought level may be reached by leaving the one that came up. On another route the game
    // itself has to bring the right level, so a different one is a failure.
    if (played && played != level && route == Route::Sought) return false;
    if (played && played != level) throw Failure(played->Title() + " came in place of " + level.Title());
    PlayOn(session);
    return true;
}

}  // namespace

void GoToMainScreen(Session& session) {
    // The scene alone is not enough: the PLAY button must be reachable too. Until then the step
    // returns true on MainScene, so that Pursue waits and does not press Escape there.
    const auto isThere = [] { return MemberTakingInput() == "MainScene" && FindControl("PLAY"); };
    Pursue(session, "the main screen", isThere, [&](const std::string& name) {
        return name == "MainScene" || (name == "PausePopup" && TapFirstOf(session, {"Main", "Levels"}));
    });
}

void PlayLevel(Session& session, const LevelRef& level, Route route) {
    // The saved record decides, so a level cleared earlier ends this at once without being played.
    Pursue(
        session, fmt::format("the clear of {} in package {}", level.Title(), level.packageIdx),
        [&] { return level.FindLevel()->record().isClear; },
        [&](const std::string& name) { return StepTowards(session, level, route, name); });
}

void PlayTodaysMissions(Session& session) {
    using namespace DailyMissions;
    // Read once, so a midnight passed during play does not change which missions are meant.
    const DateTime today = Clock::Today();
    // The day's three missions have consecutive indexes: from a start of 6, EASY is 6, NORMAL 7
    // and HARD 8.
    for (int levelIdx = ConvertDayToStartLevelIndex(today.Day());
         const std::string button : {"EASY", "NORMAL", "HARD"}) {
        // A clear record alone would end the pursuit before the reward is claimed; the next
        // mission's button is on the calendar, so the way back there belongs to this one.
        const auto isDone = [&] {
            return FindLevel(today.Month(), levelIdx)->record().isClear &&
                   MemberTakingInput() == "HolidayCalendarScene";
        };
        Pursue(session, "the clear of the mission " + button, isDone, [&](const std::string& name) {
            if (name == "MainScene")
                TapFirstOf(session, {"Daily Mission"});
            else if (name == "DailyMissionPopup")
                TapFirstOf(session, {"Play Now"});
            else if (name == "HolidayCalendarScene")
                TapFirstOf(session, {button});
            else if (name == "HolidayPlayScene")
                PlayOn(session);
            else if (name == "ClearHolidayMissionPopup")
                TapFirstOf(session, {"Claim"});
            else
                return false;
            return true;
        });
        ++levelIdx;
    }
    // The three records are clear by now; this checks the day's own mark as well.
    if (!IsDayClear(today.Month(), today.Day())) throw Failure("the day is not marked as cleared");
}

}  // namespace drive
