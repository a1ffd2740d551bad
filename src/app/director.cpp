#include "app/director.h"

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
#include "modules/pool/pool.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "platform/util/singleton.h"
#include "play/filter/ww_converter.h"
#include "style/theme.h"
#include "ui/director/scene.h"
#include "ui/video/main_thread_keeper.h"

namespace {

constexpr char kSecondSessionKey[] = "SECOND_SESSION";
constexpr int kWelcomeCoins = 150;
constexpr float kTallCameraSize = 11.2f;

}  // namespace

void Director::OnCreated() {
    Root::SetPostfix("MASTER");
    style::isChristmasChosen = [] { return GameUtility::CurrentTheme() == GameUtility::THEME::CHRISTMAS; };
    OverlayQueue::showOverlay = Scene::ShowOverlay;
    OverlayQueue::closeOverlay = Scene::CloseOverlay;
    Application::SetTargetFrameRate(60);
    StartRoutine(InitializePlatform());
}

Routine Director::InitializePlatform() {
    co_await Platform::InitAsync();
    isPlatformInitialized = true;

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
    subscriptions += Wallet::itemChangedCallback.Subscribe(OnChangedItem);

    const RunKind run = CountRun();
    if (run == RunKind::First) WelcomeNewPlayer();

    Migrations::Run(Profile::InstallVersion());
    WarmUpKSPool();
    AnalyticsHelper::LogEvent("LoadCompleteTime", {static_cast<float>(Time::Real()), "OUT"});
    Prefs::SetInt("OPTIMIZE_BUTTON", -1);
    Prefs::Save();

    hasStarted = true;
    OpenFirstScreen();
}

Director::RunKind Director::CountRun() {
    if (PlatformContext::Instance()->isFirstRun) {
        Prefs::SetInt(kSecondSessionKey, 1);
        return RunKind::First;
    }
    if (!Prefs::HasKey(kSecondSessionKey)) return RunKind::Later;
    Prefs::DeleteKey(kSecondSessionKey);
    return RunKind::Second;
}

void Director::WelcomeNewPlayer() {
    Wallet::Gain(ItemId::kCoin, kWelcomeCoins, "initial");
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "initial", ItemId::kCoin, kWelcomeCoins);
    Wallet::Save();
}

void Director::WarmUpKSPool() {
    KSPool::WarmUpItem("LogoWidget", 1);
    KSPool::WarmUpItem("Letter", 35);
}

void Director::OpenFirstScreen() {
    const Data::Level* firstLevel = Root::Data().FindLevel(0, 0);
    if (!firstLevel || firstLevel->record().isClear) return Scene::ChangeTo("MainScene");
    Scene::ChangeTo("PopModePlayScene", DataAdapter::Data().GetPlaySceneParam(0, 0, GameUtility::MODE::DEFAULT));
}

void Director::OnChangedItem(const InventoryItem& item, int count) {
    if (item.id == ItemId::kSkipNormalLevels) ClearNormalLevel(count);
    if (item.id == ItemId::kSkipHardLevels) ClearExtremeLevel(count);
    if (item.id == ItemId::kSkipProLevels) ClearProLevel(count);
}
