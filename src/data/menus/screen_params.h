// What the menu screens are entered with. The play screens, which lie below them, send the player there.
#pragma once

#include <string>

// Of "LevelScene" and "PMLevelScene".
struct LevelSceneParam {
    bool isHard = false;
    int packIdx = 0;
};

// Of "PackageScene" and "PMPackageScene".
struct PackageSceneParam {
    static constexpr char kNone[] = "NONE";
    static constexpr char kGroupClear[] = "GroupClear";
    // Only the pro mode tells of a single package.
    static constexpr char kPackageClear[] = "PackageClear";

    std::string clearType = kNone;
    // With kNone: opens the hard page.
    bool isHard = false;
    std::string groupName;
    std::string packageName;
};

// Of "HolidayCalendarScene". At -1 the calendar chooses.
struct CalendarSceneParam {
    int month = -1;
    int day = -1;
};
