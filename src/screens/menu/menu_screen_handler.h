#pragma once

#include "data/game_enums.h"
#include "style/theme.h"
#include "ui/coins/coin_counter.h"
#include "ui/director/handlers.h"
#include "ui/director/scene.h"

// What every menu screen has: the coins with the store behind them, the word book, and a theme.
class MenuScreenHandler : public ScreenHandler {
public:
    void OnClickBook();
    virtual void OnClickStore();

    virtual void SetTheme(GameUtility::THEME theme);

    Handle<CoinCounter> coinCounter;
    Handle<SceneObject> hiddenWordNoticeIcon;
    style::ObjectList tm_chr_Objects;

protected:
    void ShowCoinsAndBookNotice();
    // For a popup that pays: the counter runs up when it has closed.
    void QueuePayingPopup(const std::string& popupName, Param param = {});
    virtual void OnPayingPopupClosed();

    static void OpenCalendar();
    // The popup's outcome "play" leads to the calendar, and its "close" to the action.
    static void QueueCalendarInvitation(const std::string& popupName, Action onDeclined = {});
};

// The sound with which a menu's button answers.
void PlayTapSound();
// Goes on at once when that hard package is open or may be tried; otherwise when the player has made it so.
void WhenHardPackageOpens(int packIdx, Action goOn);
// The first comes free.
void UnlockFirstHardPackage();
