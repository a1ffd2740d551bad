/*
 * Runs start-up as two routines, then reacts to the wallet and the account service. OnCreated sets
 * the hooks and starts the platform; from the first frame StartGame waits for the platform flag,
 * then sets up the word filter, the subscriptions, the ads, the migrations and the first screen,
 * in that order. hasStarted is static, so the login callbacks, which belong to the app and not to
 * a Director, can wait for it. The kind of run, worked out from the platform and one preference
 * key, decides on the ads and the welcome gift.
 */
#include "app/director.h"

#include "ads/ad_manager.h"
#include "analytics/analytics_helper.h"
#include "app/level_skip.h"
#include "app/migrations.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/game_utility.h"
#include "data/levels/data_container.h"
#include "data/menus/data_adapter.h"
#include "data/overlay_queue.h"
#include "data/system_config.h"
#include "data/wallet/wallet.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "holiday/missions/monthly_bonuses.h"
#include "holiday/missions/reset_daily_mission_helper.h"
#include "modules/kit/banner_anchor.h"
#include "modules/pool/pool.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "platform/util/singleton.h"
#include "play/filter/ww_converter.h"
#include "screens/reminders/gw_alarm.h"
#include "services/gifts/gift_credit.h"
#include "services/gifts/tollimer_helper.h"
#include "services/popups/session_expired.h"
#include "services/socialsdk/social_sdk_initializer.h"
#include "style/theme.h"
#include "ui/coins/coin_counter.h"
#include "ui/director/scene.h"
#include "ui/video/main_thread_keeper.h"

namespace {

// Present from the first run until the second has been counted, so its absence on a run that is
// not the first means a later one.
constexpr char kSecondSessionKey[] = "SECOND_SESSION";
constexpr int kWelcomeCoins = 150;
// How long a new player is spared interstitials.
constexpr float kFirstRunQuietSeconds = 180, kSecondRunQuietSeconds = 20;
constexpr float kTallCameraSize = 11.2f;

void UpdateCoinCounters() {
    for (CoinCounter* counter : SceneObject::FindAll<CoinCounter>()) counter->UpdateCounter(true);
}

}  // namespace

void Director::OnCreated() {
    Root::SetPostfix("MASTER");
    // Evaluated at each call, so a change of theme is followed.
    style::isChristmasChosen = [] { return GameUtility::CurrentTheme() == GameUtility::THEME::CHRISTMAS; };
    OverlayQueue::showOverlay = Scene::ShowOverlay;
    OverlayQueue::closeOverlay = Scene::CloseOverlay;
    Application::SetTargetFrameRate(60);
    StartRoutine(InitializePlatform());
}

Routine Director::InitializePlatform() {
    co_await Platform::InitAsync();
    // Nothing below waits, so the rest of the set-up runs on in the same step that fulfils
    // StartGame's condition.
    isPlatformInitialized = true;

    SocialSdkInitializer::Initialize();
    FitCamerasToTallWindow();
    Input::SetMultiTouch(false);
    Scene::SetEnableAndroidEscapeEvent(true);
}

void Director::FitCamerasToTallWindow() {
    if (!SystemConfig::IsAfterIPhoneXDevice()) return;
    for (const auto& cam : cams) cam->orthographicSize = kTallCameraSize;
}

Routine Director::StartGame() {
    co_await Until([this] { return isPlatformInitialized; });

    Singleton<WWConverter>::Instance().Init("NegativeWordsJson", false);
    MainThreadKeeper::Instance().Initialize();
    // Subscribed before StartAds may stop the ads, since OnChangedItem is what brings them back;
    // it also turns the skip items into cleared levels.
    subscriptions += Wallet::itemChangedCallback.Subscribe(OnChangedItem);
    subscriptions += giftCredited.Subscribe(UpdateCoinCounters);

    // A first run that was killed has stored no time of play, so the next one counts as the first again.
    const bool wasWelcomed = Prefs::HasKey(kSecondSessionKey);
    // CountRun writes the key on a first run, so the look at it above has to come first, or no
    // player would be welcomed.
    const RunKind run = CountRun();
    StartAds(run);
    if (run == RunKind::First && !wasWelcomed) WelcomeNewPlayer();

    GWAlarm::UnRegisterComebackAlarm();
    // Has to precede OpenFirstScreen, which asks whether the first level is cleared: a migration
    // may clear levels.
    Migrations::Run(Profile::InstallVersion());
    WarmUpKSPool();
    AnalyticsHelper::LogEvent("LoadCompleteTime", {static_cast<float>(Time::Real()), "OUT"});
    Prefs::SetInt("OPTIMIZE_BUTTON", -1);
    ResetDailyMissionHelper::CheckMonthRange(kMonthlyBonuses.size());
    Prefs::Save();

    // Releases OnCompleteInitOrvane, which also waits until no scene change is under way.
    hasStarted = true;
    OpenFirstScreen();
}

Director::RunKind Director::CountRun() {
    if (PlatformContext::Instance()->isFirstRun) {
        Prefs::SetInt(kSecondSessionKey, 1);
        return RunKind::First;
    }
    // The first run stores the key, the second finds and deletes it, and the third finds nothing
    // and is Later.
    if (!Prefs::HasKey(kSecondSessionKey)) return RunKind::Later;
    Prefs::DeleteKey(kSecondSessionKey);
    return RunKind::Second;
}

void Director::StartAds(RunKind run) {
    AdManager& ads = AdManager::Instance();
    ads.Run(AdManagerMode::All);
    // The first two runs keep their ads running and only put off the interstitials, by 180 or 20
    // seconds; later runs go on to the stop below.
    if (run != RunKind::Later)
        return ads.SkipInterstitial(run == RunKind::First ? kFirstRunQuietSeconds : kSecondRunQuietSeconds);
    // Until the wallet next changes.
    ads.Stop();
    BannerAnchor::SetBannerActive(false);
}

void Director::WelcomeNewPlayer() {
    GWAlarm::RegisterDaysAlarm();
    GWAlarm::RegisterComebackAlarm();
    Wallet::Gain(ItemId::kCoin, kWelcomeCoins, "initial");
    // Repeats the reason and the amount of the gain above, so the two have to be changed together.
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "initial", ItemId::kCoin, kWelcomeCoins);
    Wallet::Save();
}

void Director::WarmUpKSPool() {
    KSPool::WarmUpItem("LogoWidget", 1);
    KSPool::WarmUpItem("Letter", 35);
}

void Director::OpenFirstScreen() {
    // A missing level and a cleared one both lead to the main screen; only a player who has yet to
    // clear the first level starts in play.
    const Data::Level* firstLevel = Root::Data().FindLevel(0, 0);
    if (!firstLevel || firstLevel->record().isClear) return Scene::ChangeTo("MainScene");
    Scene::ChangeTo("PopModePlayScene", DataAdapter::Data().GetPlaySceneParam(0, 0, GameUtility::MODE::DEFAULT));
}

void Director::OnChangedItem(const InventoryItem& item, int count) {
    // The count serves as a level index: 20 clears levels 0 to 19, counted across the packages,
    // and makes level 20 the most recent.
    if (item.id == ItemId::kSkipNormalLevels) ClearNormalLevel(count);
    if (item.id == ItemId::kSkipHardLevels) ClearExtremeLevel(count);
    if (item.id == ItemId::kSkipProLevels) ClearProLevel(count);

    // Brings back the ads that start-up stopped. A manager that is running already reports that, and goes on.
    AdManager& ads = AdManager::Instance();
    ads.Run(AdManagerMode::All);
    if (PlatformContext::Instance()->isFirstRun) ads.SkipInterstitial(kFirstRunQuietSeconds);
}

void Director::SetOrvaneCallback() {
    OrvaneHelper::OnCompleteInit.Subscribe(Owner::App(), [](LoginResult result, LoginBridge::TYPE type) {
        ::StartRoutine(Owner::App(), OnCompleteInitOrvane(result, type));
    });
    OrvaneHelper::OnSessionExpired.Subscribe(Owner::App(), [] { ::StartRoutine(Owner::App(), OnSessionExpired()); });
}

Routine Director::OnCompleteInitOrvane(LoginResult result, LoginBridge::TYPE type) {
    Debugger::Log("Director.OnCompleteInitOrvane state: {}, user: {}, result: {}, type: {}",
                  NameOf(OrvaneHelper::CurrentState()), OrvaneHelper::UserId().value_or(""), NameOf(result),
                  NameOf(type));
    // The login may end during the loading screen, when nobody watches the wallet yet.
    co_await Until([] { return hasStarted && !Scene::IsSceneChanging(); });
    const DefaultReceiveItemsResult gifts = co_await TollimerHelper::ShowDefaultReceiveItemsPopup();
    Debugger::Log("Director.OnCompleteInitOrvane gifts: {}", NameOf(gifts));
}

Routine Director::OnSessionExpired() {
    Debugger::Log("Director.OnSessionExpired");
    co_await SessionExpiredHelper::Show();
}
