// Long stretches of play.

#include "driver/player.h"

#include <fmt/format.h>

#include "data/levels/data_container.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/time/clock.h"

namespace drive {
namespace {

using GameUtility::MODE;

// Bonus levels are not a kind to ask for; UnclearedLevels puts them among the levels of the chosen
// one.
MODE ModeNamed(const std::string& kind) {
    if (kind == "normal") return MODE::DEFAULT;
    if (kind == "hard") return MODE::HARD_MODE;
    if (kind == "pro") return MODE::PRO_MODE;
    throw Failure("levels are normal, hard or pro");
}

// In the order of the lists, each bonus level in its place.
std::vector<LevelRef> UnclearedLevels(MODE mode) {
    std::vector<LevelRef> levels;
    for (int packIdx = 0; const Data::Package& package : Root::Data().PackagesOf(mode)) {
        // A hidden package adds no levels but is still counted below, so packIdx remains the
        // position in the full list.
        for (int levelIdx = 0; !package.isHidden && levelIdx < std::ssize(package.levels); ++levelIdx) {
            // A bonus index of 0 or more means that a bonus level belongs just ahead of this one:
            // if level 4 converts to bonus 1, the list gets bonus 1 and then level 4.
            if (const int bonusIdx = package.ConvLevelIndexToBonusIndex(levelIdx); bonusIdx >= 0)
                levels.push_back({packIdx, bonusIdx, MODE::BONUS_CHALLENGE});
            levels.push_back({packIdx, levelIdx, mode});
        }
        ++packIdx;
    }
    std::erase_if(levels, [](const LevelRef& level) { return level.FindLevel()->record().isClear; });
    return levels;
}

void PlayLevels(Session& session, const Arguments& arguments) {
    if (!session.RunUntil(IsAtRest, 60)) throw Failure("the game did not start");
    // The list is drawn up once, before play, so levels cleared along the way do not shift it.
    auto levels = UnclearedLevels(ModeNamed(arguments.Word(0)));
    // The minimum keeps resize from growing the list with blank entries: asking for 10 when 3 are
    // left plays 3.
    if (arguments.Has(1)) levels.resize(std::min<size_t>(levels.size(), arguments.Count(1)));
    // The first level has no earlier one in this run to lead to it, so it is sought, as are the
    // bonus levels. An empty list never reaches front().
    for (const LevelRef& level : levels)
        PlayLevel(session, level, level.IsBonus() || level == levels.front() ? Route::Sought : Route::Led);
    fmt::print("played {} {} levels, {} of them bonus levels\n", levels.size(), arguments.Word(0),
               std::ranges::count_if(levels, &LevelRef::IsBonus));
}

void PlayMissions(Session& session, const Arguments& arguments) {
    for (int day = 0; day < arguments.Count(0); ++day) {
        GoToMainScreen(session);
        // The date changes while the game is paused, so the game comes back to a new day instead
        // of seeing the clock jump during play.
        SetPaused(session, true);
        // Counted from the start of today and not from now, so each visit falls at noon: any time
        // on the 3rd leads to noon on the 4th, and that to noon on the 5th.
        Clock::Set(Clock::Today().AddDays(1.5));
        SetPaused(session, false);
        PlayTodaysMissions(session);
    }
    fmt::print("played the missions of {} days\n", arguments.Count(0));
}

void GoHome(Session& session, const Arguments&) { GoToMainScreen(session); }

void ExpectWitnessed(Session& session, const Arguments& arguments) { Witness::ExpectKept(session, arguments.Text()); }

}  // namespace

Commands PlayerCommands() {
    return {
        {"play-levels KIND [N]", "plays the next N uncleared normal, hard or pro levels, or all", PlayLevels},
        {"play-missions DAYS", "comes back at noon on each of the next days, and plays its missions", PlayMissions},
        {"go-home", "finds the way to the main screen from wherever the game is", GoHome},
        {"expect-witnessed FILE...", "nothing older than a second is lost since that --witness; goes first",
         ExpectWitnessed, false},
    };
}

}  // namespace drive
