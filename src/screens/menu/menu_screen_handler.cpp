/*
 * Does the work that the menu screens share: taps, theme, notices, and the ways to the calendar
 * and the hard packages. Popups are only queued or shown here, and what follows runs in their
 * callbacks. ShowCoinsAndBookNotice sets the starting state, and OnPayingPopupClosed brings it up
 * to date after a popup.
 */
#include "screens/menu/menu_screen_handler.h"

#include "data/levels/data_container.h"
#include "data/menus/screen_params.h"
#include "modules/sound/ks_sound_helper.h"
#include "play/session/popup_params.h"
#include "play/words/hidden_word_gauge.h"
#include "screens/popups/coins/unlock_package_popup_handler.h"

void MenuScreenHandler::OnClickBook() {
    PlayTapSound();
    QueuePayingPopup("HiddenWordsPopup", BookPage::kBook);
}

void MenuScreenHandler::OnClickStore() {
    PlayTapSound();
    Scene::QueuePopup("StorePopup", {}, WhileAlive(*this, [this](const Param&) { coinCounter->UpdateCounter(false); }));
}

void MenuScreenHandler::SetTheme(GameUtility::THEME theme) {
    style::ShowTheme(theme == GameUtility::THEME::CHRISTMAS, tm_chr_Objects);
}

void MenuScreenHandler::ShowCoinsAndBookNotice() {
    coinCounter->Init();
    hiddenWordNoticeIcon->SetActive(HiddenWordGauge::IsGaugeFull());
}

void MenuScreenHandler::QueuePayingPopup(const std::string& popupName, Param param) {
    // The call is virtual, so a screen's own override runs, as the main screen's does to refresh
    // its bonus button.
    Scene::QueuePopup(popupName, std::move(param), WhileAlive(*this, [this](const Param&) { OnPayingPopupClosed(); }));
}

void MenuScreenHandler::OnPayingPopupClosed() {
    hiddenWordNoticeIcon->SetActive(HiddenWordGauge::IsGaugeFull());
    coinCounter->UpdateCounter(true);
}

void MenuScreenHandler::OpenCalendar() { Scene::ChangeTo("HolidayCalendarScene", CalendarSceneParam{}); }

void MenuScreenHandler::QueueCalendarInvitation(const std::string& popupName, Action onDeclined) {
    // Holds a copy of the action and no screen. An outcome other than these two does nothing.
    Scene::QueuePopup(popupName, {}, [onDeclined](const Param& outcome) {
        if (outcome.IsText("play")) OpenCalendar();
        if (outcome.IsText("close")) CallIfSet(onDeclined);
    });
}

void PlayTapSound() { KSSoundHelper::Play(Clips::kButtonTap); }

void WhenHardPackageOpens(int packIdx, Action goOn) {
    const Data::Package* package = Root::Data().FindPackage(packIdx, GameUtility::MODE::HARD_MODE);
    // An unknown package neither goes on nor shows a popup.
    if (!package) return;
    if (!package->record().isLocked || package->record().isAllowFreeTrial) return goOn();
    // The action is copied, since the answer comes after this function has returned. Closing the
    // popup without a trial or an unlock drops it.
    Scene::ShowPopup("UnlockPackagePopup", UnlockPackageParam{packIdx, package->display}, [goOn](const Param& outcome) {
        if (outcome.IsText("freeTrial") || outcome.IsText("unlock")) goOn();
    });
}

void UnlockFirstHardPackage() {
    const Data::Package* package = Root::Data().FindPackage(0, GameUtility::MODE::HARD_MODE);
    // The exchange yields the old flag, so the package is saved only when it really was locked and
    // repeated calls write nothing.
    if (package && std::exchange(package->record().isLocked, false)) package->SaveContext();
}
