#include "app/views.h"

#include "engine/base/guard.h"
#include "screens/popups/popup_views.h"
#include "ui/templates.h"

namespace {

// One that fails is logged, and the rest still run.
void RunEach(std::initializer_list<void (*)()> functions) {
    for (const auto function : functions) RunGuarded(function);
}

}  // namespace

// clang-format off
void BuildViews() {
    RunEach({
        // Menu screens

        // Play screens

        // Clear popups

        // Other popups
        BuildPausePopup,
        BuildSettingPopup,
        BuildSelectThemePopup,
        BuildStorePopup,
        BuildGainRewardCoinPopup,
        BuildUnlockPackagePopup,
        BuildNoVideoPopup,
        BuildConnectionErrorPopup,
        BuildRewardVideoGuidePopup,
        BuildContentsUnlockGuidePopup,
        BuildUpdatePopup,
        BuildWhatsNewPopup,
        BuildYesOrNoPopup,

        // Overlays
    });
}

void RegisterTemplates() {
    RunEach({
        RegisterUiTemplates,

        // Boards

        // Words and tutorials

        // Menus

        // Popups
    });
}
// clang-format on
