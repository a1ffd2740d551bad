/*
 * Shows the promoted apps' icons, one at a time in the rolling frame or together in a scrolling
 * row. Both modes move the same icon objects into their frames through Present, so one mode must
 * be hidden before the other is shown. The icons' order comes from the templates until a valid
 * remote order rearranges it and sets how many are shown. While the row is up, OnFrame tracks its
 * scrolling and keeps the banner away, and Hide brings the banner back.
 */
#include "ads/promotion/cross_promotion_manager.h"

#include "ads/ad_manager.h"
#include "ads/promotion/cross_promotion.h"
#include "analytics/app_services/app_services_initializer.h"
#include "analytics/app_services/remote_fetch_log.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"
#include "platform/util/saved_value.h"
#include "style/controls.h"

using device::RemoteConfig;

namespace {

constexpr SavedValue<int> storedNextIndex{"nextAnimatorIdx"};
constexpr float kClickDelay = 0.3f;
// Of its frame's side.
constexpr float kAppShare = 0.85f;
// Above and below the row's icons.
constexpr float kLineupPadding = 0.14f;

// The row is measured in sprite units, as whole numbers.
int ScrollPosition(const ScrollArea& list) { return static_cast<int>(list.Offset() * kSpriteUnitsPerWorldUnit); }

}  // namespace

CrossPromotionManager* CrossPromotionManager::Instance() {
    // The handle is kept between calls; once its manager is gone, the scene is searched again.
    static Handle<CrossPromotionManager> instance;
    if (instance) return instance.Get();
    if (const auto found = SceneObject::FindAll<CrossPromotionManager>(); !found.empty()) instance = found.front();
    return instance.Get();
}

void CrossPromotionManager::ShowIfPresent(const std::string& zone, CP_Mode mode) {
    if (auto* manager = Instance()) manager->Show(zone, mode);
}

void CrossPromotionManager::HideIfShown() {
    // The state is checked because Hide does more than hide: after a row it also turns the order
    // and shows the banner.
    if (auto* manager = Instance(); manager && manager->State() == CP_State::SHOW) manager->Hide();
}

void CrossPromotionManager::OnCreated() {
    Object().KeepAcrossScenes();
    if (animatorTemplates.empty()) Console::Info("There's no animator");
    for (const Template& app : animatorTemplates) {
        // Each template gives one slot and one icon, so both lists have the same length and share
        // their indices.
        frame_lineupList.emplace_back(frame_lineup_template.Instantiate(content->content.Get()).Get<CP_FrameLineup>());
        animatorList.emplace_back(app.Instantiate(&Object()).Get<CrossPromotion>());
        frame_lineupList.back()->SetActive(false);
        animatorList.back()->SetActive(false);
    }
    frame_rolling->SetActive(false);
    canvas->SetActive(false);
    TurnOffCam();
    subscriptions += Display::resized.Subscribe([this] { LayOutLineup(); });
}

void CrossPromotionManager::OnFirstFrame() {
    // A negative stored value would stay negative under % and index outside the list. Values that
    // are too large are wrapped in ShowRolling.
    nextAnimatorIdx = std::max(storedNextIndex.Get(), 0);
    StartRoutine(FetchRemoteOrder());
}

// Runs as a chain: wait for the app services, set the defaults, fetch, activate, then take the
// order. If a step fails, the chain ends and the present order stays. WhileAlive drops the fetch
// and activation callbacks once the manager is gone.
Routine CrossPromotionManager::FetchRemoteOrder() {
    co_await Until(AppServicesInitializer::FinishedCheck);
    if (!AppServicesInitializer::CheckAndFixed())
        co_return Debugger::Log("Cross promotion cannot use the remote configuration");

    const auto onFetched = WhileAlive(*this, [this](RemoteConfig::FetchEnd end) {
        const RemoteConfig::LastFetch fetch = RemoteConfig::Get().Info();
        LogFetchOutcome(end, fetch);
        if (fetch.status == RemoteConfig::FetchStatus::Success)
            RemoteConfig::Get().Activate(WhileAlive(*this, [this] { TakeRemoteOrder(); }));
    });
    RemoteConfig::Get().SetDefaults({{"cp_order", ""}, {"cp_count", "-1"}}, [onFetched] {
        Debugger::Log("Fetching data...");
        RemoteConfig::Get().Fetch(TimeSpan::zero(), onFetched);
    });
}

void CrossPromotionManager::TakeRemoteOrder() {
    const auto repoNameOf = [](const Handle<CrossPromotion>& app) { return app->RepoName(); };
    std::vector<std::string> repoNames;
    std::ranges::transform(animatorList, std::back_inserter(repoNames), repoNameOf);

    RemoteConfig& remote = RemoteConfig::Get();
    if (const auto order =
            RemotePromotionOrder::Parse(remote.GetString("cp_order"), remote.GetString("cp_count"), repoNames)) {
        // Each named app is swapped to the next place from the front. With A, B, C, D and the
        // order C, A, the list becomes C, B, A, D and then C, A, B, D. Every name must be in the
        // list, since the result of find is used unchecked.
        auto place = animatorList.begin();
        for (const std::string& name : order->names) {
            std::iter_swap(place++, std::ranges::find(animatorList, name, repoNameOf));
            Debugger::Log("newRepoName : {}", name);
        }
        // From now on this limits ShownCount and stops Hide from turning the row.
        remoteCount = order->count;
        Refresh();
    }
    Debugger::Log("Remote data loaded and ready (last fetch time {0}).",
                  remote.Info().fetchTime.Format(SafeConvertUtil::GENERAL_FORMAT));
}

void CrossPromotionManager::Show(const std::string& zone, CP_Mode newMode) {
    if (!AdManager::Instance().Running()) return Debugger::Log("AdsFree users don't see CP");
    // Also keeps ShowRolling from taking a remainder by zero.
    if (ShownCount() == 0) return;
    // The two modes share the icons.
    if (state == CP_State::SHOW && mode != newMode) Hide();

    mode = newMode;
    curZone = zone;
    state = CP_State::SHOW;
    TurnOnCam();
    mode == CP_Mode::ROLLING ? ShowRolling() : ShowLineup();
}

void CrossPromotionManager::ShowRolling() {
    // The last icon may still be in the frame when Show is called twice without Hide.
    if (frame_rolling->curCP) frame_rolling->curCP->SetActive(false);
    // The remainder brings an index saved with a longer list back into range: with 5 apps, 7 gives
    // 2, and 3 is stored for next time, also after a restart.
    curAnimatorIdx = nextAnimatorIdx % ShownCount();
    nextAnimatorIdx = (curAnimatorIdx + 1) % ShownCount();
    storedNextIndex.Set(nextAnimatorIdx);
    frame_rolling->SetLocalScale(Vec3(1));
    Present(*animatorList[curAnimatorIdx], *frame_rolling);
}

void CrossPromotionManager::ShowLineup() {
    // Must come before LayOutLineup, which does nothing while the strip is inactive.
    canvas->SetActive(true);
    for (int i = 0; i < ShownCount(); ++i) Present(*animatorList[i], *frame_lineupList[i]);
    LayOutLineup();
    // Both are reset together, or the next frame would take the jump to the start for scrolling.
    content->SetOffset(0);
    content_lastX = 0;
}

// The zone is set before the icon is activated, so reports name the right place. The scale is
// local to the frame, so it follows AttachTo: a plate 1.3 wide gives 0.85.
void CrossPromotionManager::Present(CrossPromotion& app, CrossPromotionFrame& frame) const {
    frame.curCP = app;
    frame.SetActive(true);
    app.zone = curZone;
    app.AttachTo(&frame.Object());
    app.SetLocalScale(frame.plate->Size().x * kAppShare / CrossPromotion::kSize);
    app.SetActive(true);
}

void CrossPromotionManager::LayOutLineup() {
    // A resize calls this too, even when no row is shown.
    if (!canvas->IsActiveSelf()) return;
    const Rect frame = CP_FrameLineup::ScreenOf(*cam_lineup);
    // LineupLayout works in sprite units, so sizes are multiplied on the way in and divided on the
    // way out. scrollSensitivity stays in sprite units, as OnFrame compares it with
    // ScrollPosition.
    const LineupLayout layout(frame.Size() * kSpriteUnitsPerWorldUnit, ShownCount());
    const float icon = layout.iconSize / kSpriteUnitsPerWorldUnit, height = icon + 2 * kLineupPadding;
    scrollSensitivity = layout.scrollSensitivity;

    canvas->SetLocalY(frame.min.y + height / 2);
    // As wide as the list, so that at a wide window the last icon is cut at the strip's end and not in mid-air.
    canvas->SetSize({frame.Width(), height});
    style::SetListArea(*content, Rect::Around({0, 0}, {frame.Width(), height}));
    content->SetContentLength(layout.contentWidth / kSpriteUnitsPerWorldUnit);
    for (int i = 0; i < ShownCount(); ++i) {
        CP_FrameLineup& slot = *frame_lineupList[i];
        slot.SetLocalScale({icon, icon, 1});
        slot.SetLocalX(layout.CenterOf(i) / kSpriteUnitsPerWorldUnit);
        Present(*animatorList[i], slot);
    }
}

void CrossPromotionManager::Hide() {
    state = CP_State::HIDE;
    curZone.clear();
    scrollMoving = false;
    for (const auto& app : animatorList) app->SetActive(false);
    for (auto* frame : Object().GetAllInChildren<CrossPromotionFrame>()) {
        frame->SetActive(false);
        frame->curCP = nullptr;
    }
    canvas->SetActive(false);
    TurnOffCam();
    // The rest concerns the row. Without a remote order it turns by 2 % Count(): five apps A to E
    // become C, D, E, A, B, while one or two apps stay as they are.
    if (mode != CP_Mode::LINEUP) return;

    // Other apps lead the row next time.
    if (!remoteCount && Count() > 0)
        std::rotate(animatorList.begin(), animatorList.begin() + 2 % Count(), animatorList.end());
    if (AdManager::Instance().Running()) AdManager::Instance().ShowBanner();
}

void CrossPromotionManager::Refresh() {
    if (state != CP_State::SHOW) return;
    // Copied because Hide clears curZone before Show needs it.
    const std::string zone = curZone;
    // Show would otherwise move on to the next app. Going back to the current index redraws the
    // same place, which may hold another app after a reorder.
    if (mode == CP_Mode::ROLLING) nextAnimatorIdx = curAnimatorIdx;
    Hide();
    Show(zone, mode);
}

void CrossPromotionManager::OnFrame() {
    if (state != CP_State::SHOW || mode != CP_Mode::LINEUP) return;
    const int x = ScrollPosition(*content);
    // Compares this frame's position with the last one. With a sensitivity of 3, a move from 10 to
    // 14 counts as scrolling and one from 10 to 13 does not.
    scrollMoving = std::abs(std::exchange(content_lastX, x) - x) > scrollSensitivity;

    AdManager& ads = AdManager::Instance();
    // Checked every frame, so a banner that appears while the row is up goes away too.
    if (ads.IsBannerShown()) ads.HideBanner();
}

void CrossPromotionManager::StartOnClickCo(CrossPromotion& app) {
    if (scrollMoving || content->IsDragging()) return;
    // WhileAlive drops the click if the icon is destroyed during the delay.
    CallLater(click, kClickDelay, WhileAlive(app, [&app] { app.OnClick(); }));
}

void CrossPromotionManager::SetRollingPositionByPercent(float px, float py) {
    // Percentages run from the view's lower left corner, while positions start at its middle. In a
    // view of 10 by 20, (100, 25) gives (5, -5).
    const Vec2 at = cam_lineup->ViewSize() * (Vec2(px, py) / 100.f - 0.5f);
    SetRollingLocalPosition(at.x, at.y, 0);
}
