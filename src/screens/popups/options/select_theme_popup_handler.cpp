/*
 * Marks the current theme on opening, and switches theme on a tap without closing the popup.
 */
#include "screens/popups/options/select_theme_popup_handler.h"

#include "data/game_utility.h"
#include "data/levels/data_container.h"
#include "modules/sound/clips.h"

using GameUtility::THEME;

void SelectThemePopupHandler::OnEnterPopup(const Param&) { ShowOnly(checkIcon, int(GameUtility::CurrentTheme())); }

void SelectThemePopupHandler::OnClickTheme(const SceneObject& item) {
    const THEME theme = item.Name() == kChristmasItem ? THEME::CHRISTMAS : THEME::NORMAL;
    // Stops the music of the theme that was not chosen; PlayBGM follows once the new index is
    // stored.
    GameUtility::StopBGM(theme == THEME::CHRISTMAS ? Clips::kMusic : Clips::kChristmasMusic);
    GetSaveData().themeIndex = int(theme);
    ShowOnly(checkIcon, int(theme));
    StoreSaveData();
    // ApplyTheme asks GameUtility for the current theme, so the new index must be set first.
    ApplyTheme();
    GameUtility::PlayBGM();
}
