// What the play screens hand to the popups that they open, and the outcomes that they act on.
#pragma once

#include "play/hud/coin_display.h"

// Which face a clear popup shows. BONUS is a reward on the way through a package.
enum class ClearType { NORMAL, PACKAGE, BONUS };

// Of "ClearPopModePopup", "ClearPopup" and "ClearProModePopup".
struct ClearPopupParam {
    ClearType type = ClearType::NORMAL;
    int packageIdx = 0;
    int levelIdx = 0;
    bool isHard = false;
    // Where a reward flies to.
    Handle<ICoinDisplay> uiManager;
};

// Of "ClearBonusChallengePopup". The jar of a first clear is paid already, in the save that stored the clear.
struct ClearBonusChallengeParam {
    int coinJarCount = 0;
    // Before this play.
    bool isCleared = false;
    Handle<ICoinDisplay> uiManager;
};

namespace ClearOutcome {
inline constexpr char kNext[] = "next";
inline constexpr char kPackageClear[] = "package_clear";
inline constexpr char kBonus[] = "bonus";
}  // namespace ClearOutcome

namespace PauseOutcome {
inline constexpr char kLevel[] = "level";
inline constexpr char kMain[] = "main";
}  // namespace PauseOutcome

// "HiddenWordsPopup" takes the page to open as a plain int.
namespace BookPage {
inline constexpr int kGauge = 0, kBook = 1;
}

// Of "RewardVideoGuidePopup".
enum class VideoGuideType { DOUBLE_COIN, HINT, HM_CHANCE };

// Of "ExtraWordsPopup": a level of the pro mode.
struct ExtraWordsParam {
    int packageIdx = 0;
    int levelIdx = 0;
};
