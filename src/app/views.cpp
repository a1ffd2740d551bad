/*
 * Holds two lists of functions and runs each from top to bottom through a guard. RegisterTemplates
 * is a start hook of the phase before the first scene, while BuildViews works on whichever engine
 * scene is current when it is called. A new screen, popup or pooled object takes part only once
 * its function stands in the matching list.
 */
#include "app/views.h"

#include "ads/consent/windows/consent_windows.h"
#include "devtools/cheatpad/cheat_pad_view.h"
#include "devtools/cheatpad/window_cheat_views.h"
#include "devtools/editor/level_editor_scene_handler.h"
#include "devtools/solver/solver_tabs.h"
#include "engine/base/guard.h"
#include "holiday/holiday_views.h"
#include "modes/pro/pro_views.h"
#include "modes/smart/play_scene_view.h"
#include "play/board/board_view.h"
#include "play/classic/play_scene_view.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "play/pop/play_scene_view.h"
#include "screens/clear/clear_bonus_challenge_popup.h"
#include "screens/clear/clear_pop_mode_popup.h"
#include "screens/clear/clear_popup.h"
#include "screens/menu_views.h"
#include "screens/popups/popup_views.h"
#include "services/popups/account_popups_view.h"
#include "ui/templates.h"

namespace {

// One that fails is logged, and the rest still run.
void RunEach(std::initializer_list<void (*)()> functions) {
    // The guard sits around each function and not around the loop, so a failure costs one entry
    // and the loop goes on with the next.
    for (const auto function : functions) RunGuarded(function);
}

}  // namespace

// clang-format off
void BuildViews() {
    // The entries are plain functions without parameters or results, so a builder cannot pass
    // anything to the next one or report that it failed. The headings only group the entries; the
    // order that counts is that of the whole list.
    RunEach({
        // Menu screens
        BuildMainScene,
        BuildPackageScene,
        BuildLevelScene,
        BuildPMPackageScene,
        BuildPMLevelScene,
        BuildHolidayCalendarScene,

        // Play screens
        BuildHolidayPlayScene,
        BuildPopModePlayScene,
        BuildClassicPlayScene,
        BuildProModePlayScene,
        BuildSmartModePlayScene,

        // Developer tools
        BuildLevelEditorScene,

        // Clear popups
        BuildClearHolidayMissionPopup,
        BuildClearPopModePopup,
        BuildClearProModePopup,
        BuildClearBonusChallengePopup,
        BuildClearPopup,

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
        BuildHiddenWordsPopup,
        BuildExtraWordsPopup,
        BuildDailyMissionPopup,
        BuildDailyRewardPopup,
        BuildDailySpinnerPopup,

        // Overlays
        BuildHiddenBonusOverlay,
    });
}

// The engine sees this whole list as a single start hook. Its own guard around hooks would give up
// all templates after the first failure, which is why the entries are guarded one by one here as
// well.
void RegisterTemplates() {
    RunEach({
        RegisterUiTemplates,
        RegisterConsentTemplates,

        // Boards
        RegisterBoardTemplates,
        RegisterMarkingTemplate,
        RegisterEffectTemplates,
        RegisterSmartTemplates,

        // Words and tutorials
        RegisterProWordTemplates,

        // Menus
        RegisterCalendarCellTemplate,
        RegisterLogoTemplate,
        RegisterPackageTemplates,
        RegisterLevelTemplate,
        RegisterProMenuTemplates,

        // Popups
        RegisterBookTemplates,
        RegisterSpinnerTemplates,
        RegisterAccountTemplates,

        // Developer tools
        RegisterEditorTemplates,
        RegisterCheatPadTemplates,
        RegisterSolverTemplates,
        RegisterWindowCheatTemplates,
    });
}
// clang-format on
