#pragma once

#include "screens/popups/game_popup.h"

// Chooses between the normal theme and Christmas, and changes the music with it.
class SelectThemePopupHandler final : public GamePopup {
public:
    static constexpr char kChristmasItem[] = "Winter";

    SelectThemePopupHandler() : GamePopup(PopupOutcome::kClose) {}

    void OnEnterPopup(const Param&) override;
    void OnClickTheme(const SceneObject& item);

    // By GameUtility::THEME.
    style::ObjectList checkIcon;
};
