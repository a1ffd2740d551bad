/*
 * Turns the words after a screen's or popup's name into the typed parameter it takes. ParamOf
 * finds the reader for the name in a table, and the reader takes its words by position, with a
 * default for a word left out and a Failure for a word that is none of its choices. Names without
 * a reader get one integer or an empty parameter. Mission does more than read: it also prepares
 * the level that it names.
 */
#include "driver/member_params.h"

#include <map>

#include "data/menus/menu_infos.h"
#include "data/menus/screen_params.h"
#include "engine/base/strings.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/mission_setup.h"
#include "holiday/play/mission_params.h"
#include "play/session/popup_params.h"
#include "screens/popups/coins/unlock_package_popup_handler.h"
#include "screens/popups/notices/guide_popups.h"
#include "screens/popups/notices/yes_or_no_popup_handler.h"

namespace drive {
namespace {

// The word's place among the choices, in any case; 0 when it is left out.
template <class Enum>
Enum Choice(const Arguments& arguments, size_t index, const std::vector<std::string>& choices) {
    // A place in the list is cast straight to the enum, so the choices must stand in the order of
    // the enumerators, counted from 0. With bool as the type, the second of two choices is true.
    if (!arguments.Has(index)) return Enum{};
    for (size_t place = 0; place < choices.size(); ++place)
        if (Strings::EqualsIgnoreCase(choices[place], arguments.Word(index))) return static_cast<Enum>(place);
    // A misspelt word fails here with the list of choices, and does not fall back to the default.
    throw Failure(arguments.Word(index) + " is none of " + Strings::Join(choices, ", "));
}

int CountOr0(const Arguments& arguments, size_t index) { return arguments.Has(index) ? arguments.Count(index) : 0; }
bool IsHard(const Arguments& arguments, size_t index) { return Choice<bool>(arguments, index, {"normal", "hard"}); }

// [PACKAGE] [LEVEL] [normal|bonus|holiday|hard|pro|pop]
Param Level(const Arguments& arguments) {
    // Here "hard" is at place 3 and becomes the mode with value 3. The two numbers before it must
    // be given to reach this word.
    const auto mode = Choice<GameUtility::MODE>(arguments, 2, {"normal", "bonus", "holiday", "hard", "pro", "pop"});
    return PlaySceneParam{CountOr0(arguments, 0), CountOr0(arguments, 1), mode};
}

// [MONTH] [DAY]
Param Calendar(const Arguments& arguments) {
    // A missing word becomes -1 here, not 0 as elsewhere, and each of the two on its own: "3"
    // alone gives month 3 and day -1.
    return CalendarSceneParam{arguments.Has(0) ? arguments.Count(0) : -1, arguments.Has(1) ? arguments.Count(1) : -1};
}

// [MONTH] [INDEX], by default today's first. The level is given its board, as by the calendar.
Param Mission(const Arguments& arguments) {
    using namespace DailyMissions;
    // Today comes from the game's clock, so the defaults follow the time the driver was started
    // with.
    const DateTime today = Clock::Today();
    // The defaults are independent: a month without an index takes the start index of today's day
    // within that month.
    const HolidayMode::MissionParam mission{
        arguments.Has(0) ? arguments.Count(0) : today.Month(),
        arguments.Has(1) ? arguments.Count(1) : ConvertDayToStartLevelIndex(today.Day())};
    // The parameter carries just the month and the index, so the board reaches the play screen
    // through this shared level. The category is generated before the board and keyword. If there
    // is no such level, the parameter is returned without any preparation.
    if (Data::Level* level = FindLevel(mission.month, mission.levelIdx)) {
        CheckAndGenerateCategory(*level);
        CheckAndGenerateBoardAndKeyword(*level, DifficultyOf(mission.levelIdx));
    }
    return mission;
}

// [FOUND] [WORDS] [first|again]
Param MissionResult(const Arguments& arguments) {
    return HolidayMode::MissionResultParam{CountOr0(arguments, 0), CountOr0(arguments, 1),
                                           Choice<bool>(arguments, 2, {"first", "again"})};
}

// [PACKAGE] [normal|hard]
Param LevelList(const Arguments& arguments) { return LevelSceneParam{IsHard(arguments, 1), CountOr0(arguments, 0)}; }

// [normal|hard], or GroupClear GROUP, or PackageClear GROUP PACKAGE
Param PackageList(const Arguments& arguments) {
    // The number of words picks the form. "hard" alone sets isHard; "GroupClear A" sets the clear
    // type and group A with an empty package name, and leaves isHard at its default.
    if (!arguments.Has(1)) return PackageSceneParam{.isHard = IsHard(arguments, 0)};
    return PackageSceneParam{.clearType = arguments.Word(0),
                             .groupName = arguments.Word(1),
                             .packageName = arguments.Has(2) ? arguments.Word(2) : ""};
}

// [normal|package|bonus] [PACKAGE] [LEVEL] [normal|hard]; a reward is paid without a coin counter to fly to, but not a
// package's own: the game pays that with the level's clear.
Param Clear(const Arguments& arguments) {
    // "bonus 3 4 hard" gives clear type 2, package 3, level 4 and true; no words at all give type
    // 0, two zeros and false.
    return ClearPopupParam{Choice<ClearType>(arguments, 0, {"normal", "package", "bonus"}), CountOr0(arguments, 1),
                           CountOr0(arguments, 2), IsHard(arguments, 3)};
}

// [COINS IN THE JAR] [first|again]
Param BonusClear(const Arguments& arguments) {
    // "50 again" gives 50 and true.
    return ClearBonusChallengeParam{CountOr0(arguments, 0), Choice<bool>(arguments, 1, {"first", "again"})};
}

Param VideoGuide(const Arguments& arguments) {
    return Choice<VideoGuideType>(arguments, 0, {"coins", "hint", "chance"});
}

Param UnlockGuide(const Arguments& arguments) {
    return Choice<ContentsUnlockGuidePopupHandler::TYPE>(arguments, 0, {"daily", "extreme"});
}

Param Question(const Arguments& arguments) {
    // Without a word this is the "fun" question, place 0; "rate" is place 3.
    return Choice<YesOrNoPopupHandler::TYPE>(arguments, 0, {"fun", "quit", "feedback", "rate"});
}

// [PACKAGE] [LEVEL]
Param ProLevel(const Arguments& arguments) { return ExtraWordsParam{CountOr0(arguments, 0), CountOr0(arguments, 1)}; }

// [PACKAGE] [NAME]
Param HardPackage(const Arguments& arguments) {
    return UnlockPackageParam{CountOr0(arguments, 0), arguments.Has(1) ? arguments.Word(1) : ""};
}

}  // namespace

// The name must match a key exactly, in case as well. Play screens that share the Level reader do
// not pass their own mode: "ProModePlayScene 1 2" still has the mode of "normal" unless "pro"
// follows.
Param ParamOf(const std::string& name, const Arguments& arguments) {
    // clang-format off
    static const std::map<std::string, Param (*)(const Arguments&)> readers = {
        // Menu screens
        {"HolidayCalendarScene", Calendar},
        {"PackageScene", PackageList},
        {"LevelScene", LevelList},
        {"PMPackageScene", PackageList},
        {"PMLevelScene", LevelList},

        // Play screens
        {"HolidayPlayScene", Mission},
        {"PopModePlayScene", Level},
        {"ProModePlayScene", Level},
        {"GlyphwoodPlayScene", Level},
        {"SmartModePlayScene", Level},

        // Clear popups
        {"ClearHolidayMissionPopup", MissionResult},
        {"ClearPopModePopup", Clear},
        {"ClearProModePopup", Clear},
        {"ClearBonusChallengePopup", BonusClear},
        {"ClearPopup", Clear},

        // Other popups and overlays
        {"RewardVideoGuidePopup", VideoGuide},
        {"ContentsUnlockGuidePopup", UnlockGuide},
        {"YesOrNoPopup", Question},
        {"UnlockPackagePopup", HardPackage},
        {"ExtraWordsPopup", ProLevel},
    };
    // clang-format on
    if (const auto reader = readers.find(name); reader != readers.end()) return reader->second(arguments);
    // Words after the first are ignored here.
    return arguments.Has(0) ? Param(arguments.Count(0)) : Param();
}

}  // namespace drive
