#pragma once

#include "engine/draw/label.h"
#include "screens/main/logo_widget.h"
#include "screens/menu/menu_screen_handler.h"

// "MainScene": where a returning player lands, and where the day's popups are offered.
class MainSceneHandler final : public MenuScreenHandler {
public:
    void OnEnterScene(const Param&) override;
    void OnDidEnterScene() override { logo->Play(); }
    void OnLeaveScene() override;
    void OnEscape() override;

    void OnClickPlay();
    void OnClickPlayHard();
    void OnClickHolidayMission();
    void OnClickSetting();
    void OnClickBonus();
    // For developers. The level editor is not reached from here.
    void OnClickAbSwitchBtn();
    void OnClickEditorBtn() {}

    void SetTheme(GameUtility::THEME theme) override;

    Handle<SceneObject> parentOfLogo, subBackground;
    Handle<SceneObject> extremeButton, dailyMissionButton;
    Handle<SceneObject> extremeLockIcon, extremeLabel, dailyMissionLockIcon;
    // Shown while a daily gift waits.
    Handle<SceneObject> bonusButton;
    Handle<SceneObject> abSwitchBtn, editorBtn;
    Handle<Label> dataLabel;

private:
    void OnPayingPopupClosed() override;

    void ShowDeveloperTools();
    void ShowModeButtons();
    void ShowBonusButton();
    void OfferDailyPopup();
    void OfferDailyGift();

    bool isUnlockDailyMission = false;
    bool isUnlockExtreme = false;
    Handle<LogoWidget> logo;
};
