/*
 * Runs the main screen from entry to leaving. Entry refreshes the buttons, logo and theme first
 * and offers popups last, because the offers rely on the unlock flags that ShowModeButtons has
 * just read. Taps use the same flags until the next entry. The bonus button and the gift popup
 * both ask DailyOffers::DueGift, so the button is set again whenever a paying popup closes.
 */
#include "screens/main/main_scene_handler.h"

#include "ads/promotion/cross_promotion_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/app_services/app_services_event.h"
#include "data/game_utility.h"
#include "data/levels/data_builder.h"
#include "data/levels/data_container.h"
#include "data/menus/data_adapter.h"
#include "data/menus/screen_params.h"
#include "data/system_config.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "play/session/popup_params.h"
#include "screens/daily/daily_offers.h"
#include "screens/popups/notices/guide_popups.h"
#include "screens/popups/notices/yes_or_no_popup_handler.h"
#include "services/storeupdate/store_update_checker.h"

namespace {

constexpr char kFirstSelectEvent[] = "GW_FirstSelect";

// True only in a first run whose first choice has not been logged yet. A missing platform context
// counts as no.
bool AwaitsFirstSelect() {
    const PlatformContext* platform = PlatformContext::Instance();
    return platform && platform->isFirstRun && !GetSaveData().isSendFirstSelectLog;
}

void LogFirstSelect(const char* choice) {
    if (!AwaitsFirstSelect()) return;
    AnalyticsHelper::LogEvent(kFirstSelectEvent, {choice});
    // Stored right after the event, so that a second tap on either play button logs nothing.
    GetSaveData().isSendFirstSelectLog = true;
    StoreSaveData();
}

// From 1 at a phone's shape to 1.3 at a tablet's.
float SubBackgroundScale(float screenRatio) { return std::max(screenRatio - 0.58f, 0.f) * 0.3f / 0.1696f + 1; }

// Started last on entry, so this popup is queued after any daily one, whenever the answer comes.
Routine OfferUpdate() {
    const bool isNeeded = co_await StoreUpdateChecker::IsNeedUpdateAsync(5);
    if (isNeeded) Scene::QueuePopup("UpdatePopup");
}

}  // namespace

void MainSceneHandler::OnEnterScene(const Param&) {
    AppServicesEvent::RetentionEvent({2, 7});
    // Leaves the flag unset, so that the choice itself can still be logged afterwards.
    if (AwaitsFirstSelect()) AnalyticsHelper::LogEvent(kFirstSelectEvent, {"Enter"});
    CrossPromotionManager::ShowIfPresent("MainScene", CP_Mode::ROLLING);

    ShowDeveloperTools();
    ShowModeButtons();
    ShowBonusButton();
    // Made on the first entry and reused later. It must exist before SetTheme, which skips a
    // missing logo and would leave the hat as it was.
    if (!logo) logo = LogoWidget::Create(*parentOfLogo);
    SetTheme(GameUtility::CurrentTheme());
    // A ratio of 0.58 or less gives 1, and 0.7496 gives 0.1696 * 0.3 / 0.1696 + 1 = 1.3. Wider
    // screens go on growing past that.
    const float scale = SubBackgroundScale(SystemConfig::ScreenRatio());
    subBackground->SetLocalScale({scale, scale, 1});

    // Opens the book's first page, if it has none.
    GetSaveData().CurrentHiddenWordsBook();
    GameUtility::PlayBGM();
    ShowCoinsAndBookNotice();
    // While the daily mission is locked no gift pops up by itself, though the bonus button still
    // shows one that is due.
    if (isUnlockDailyMission) OfferDailyPopup();
    StartRoutine(OfferUpdate());
}

void MainSceneHandler::OnLeaveScene() {
    logo->Stop();
    CrossPromotionManager::HideIfShown();
}

void MainSceneHandler::OnEscape() { Scene::QueuePopup("YesOrNoPopup", YesOrNoPopupHandler::TYPE::QUIT); }

void MainSceneHandler::OnClickPlay() {
    PlayTapSound();
    LogFirstSelect("Normal");
    Scene::ChangeTo("PopModePlayScene", DataAdapter::Data().GetQuickPlaySceneParam());
}

void MainSceneHandler::OnClickPlayHard() {
    PlayTapSound();
    if (!isUnlockExtreme) {
        Scene::ShowPopup("ContentsUnlockGuidePopup", ContentsUnlockGuidePopupHandler::TYPE::EXTREME);
        return;
    }
    LogFirstSelect("Hard");
    // Has to come before the check below, so that a level of package 0 passes without the unlock
    // popup.
    UnlockFirstHardPackage();
    const PlaySceneParam level = DataAdapter::Data().GetQuickPlayHardSceneParam();
    // The level is captured by value, as the popup may be answered long after this method has
    // returned.
    WhenHardPackageOpens(level.packIdx, [level] { Scene::ChangeTo("PopModePlayScene", level); });
}

void MainSceneHandler::OnClickHolidayMission() {
    PlayTapSound();
    if (isUnlockDailyMission || Profile::IsEnableCheat()) return OpenCalendar();
    Scene::ShowPopup("ContentsUnlockGuidePopup", ContentsUnlockGuidePopupHandler::TYPE::DAILY_MISSION);
}

void MainSceneHandler::OnClickSetting() {
    PlayTapSound();
    // The theme is applied again after every outcome, whether or not the player changed it there.
    Scene::QueuePopup("SettingPopup", {}, WhileAlive(*this, [this](const Param& outcome) {
                          SetTheme(GameUtility::CurrentTheme());
                          // The main screen has no package list of its own, so the levels button leads to it.
                          if (outcome.IsText(PauseOutcome::kLevel))
                              Scene::ChangeTo("PackageScene", PackageSceneParam{});
                      }));
}

void MainSceneHandler::OnClickBonus() {
    PlayTapSound();
    OfferDailyGift();
}

void MainSceneHandler::OnClickAbSwitchBtn() {
    const std::string dataSet = SystemConfig::DataSet() == "A" ? "B" : "A";
    // Checked before anything is stored, so a missing set leaves both the preference and the
    // running set as they were.
    if (!Resources::PathOf(DataBuilder::ResourceName(dataSet)))
        return Debugger::Warning("There is no data set {}", dataSet);

    Prefs::SetString("DataSet_10125", dataSet);
    Prefs::Save();
    SystemConfig::SetDataSet(dataSet);
    ShowDeveloperTools();
    Root::Reload();
}

void MainSceneHandler::SetTheme(GameUtility::THEME theme) {
    MenuScreenHandler::SetTheme(theme);
    if (logo) logo->SetTheme(theme);
}

// The popup may have handed out the gift that was due, so the button has to be judged again.
void MainSceneHandler::OnPayingPopupClosed() {
    MenuScreenHandler::OnPayingPopupClosed();
    ShowBonusButton();
}

void MainSceneHandler::ShowDeveloperTools() {
    abSwitchBtn->SetActive(Profile::IsEnableCheat());
    editorBtn->SetActive(Profile::IsEnableCheat());
    // This label is the switch button's own caption, so it is hidden along with the button.
    dataLabel->SetText(fmt::format("Set : {0}", SystemConfig::DataSet()));
}

void MainSceneHandler::ShowModeButtons() {
    isUnlockDailyMission = SystemConfig::IsUnlockDailyMission();
    isUnlockExtreme = SystemConfig::IsUnlockExtreme();
    dailyMissionButton->SetActive(true);
    // A locked mode keeps its button, since a tap on it explains how to unlock it. The lock and
    // the "HARD" label share one place on the extreme button, so exactly one of them is shown.
    dailyMissionLockIcon->SetActive(!isUnlockDailyMission);
    extremeButton->SetActive(true);
    extremeLockIcon->SetActive(!isUnlockExtreme);
    extremeLabel->SetActive(isUnlockExtreme);
}

void MainSceneHandler::ShowBonusButton() { bonusButton->SetActive(DailyOffers::DueGift() != DailyOffers::Gift::None); }

void MainSceneHandler::OfferDailyPopup() {
    // The mission goes first and ends the offer, so a gift due on the same entry is left to the
    // bonus button.
    if (DailyOffers::IsMissionDue()) return QueueCalendarInvitation("DailyMissionPopup");
    OfferDailyGift();
}

void MainSceneHandler::OfferDailyGift() {
    // Asked once, so at most one popup is queued, and none when no gift is due.
    const DailyOffers::Gift gift = DailyOffers::DueGift();
    if (gift == DailyOffers::Gift::Reward) QueuePayingPopup("DailyRewardPopup");
    if (gift == DailyOffers::Gift::Spinner) QueuePayingPopup("DailySpinnerPopup");
}
