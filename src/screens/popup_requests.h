// What the menus hand to the popups that they open.
#pragma once

#include <string>

// Of "YesOrNoPopup", which closes with "yes", "no" or "close".
enum class YesOrNoType { HAVINGFUN, QUIT, FEEDBACK, RATEUS };

// Of "ContentsUnlockGuidePopup".
enum class LockedContents { DAILY_MISSION, EXTREME };

// Of "UnlockPackagePopup", which closes with "unlock", "freeTrial" or "close".
struct UnlockPackageParam {
    // Among the hard packages.
    int packageIdx = 0;
    std::string packageName;
};
