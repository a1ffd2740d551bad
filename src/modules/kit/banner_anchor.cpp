#include "modules/kit/banner_anchor.h"

#include "engine/loop/application.h"
#include "engine/scene/camera.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "modules/core/handlers.h"
#include "modules/kit/orientation_observer.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kMillimetersPerInch = 25.4f;

}  // namespace

void BannerAnchor::SetBannerActive(bool isActive) {
    if (std::exchange(bannerActive, isActive) != isActive) LayOutAll();
}

void BannerAnchor::UpdatePosition() { StartRoutine(CoLayOut()); }

void BannerAnchor::OnActivated() {
    if (!checkingAnchor && useCheckBannerAnchorAutomatically) {
        checkingAnchor = this;
        wasAdRunning = IsAdRunning();
    }
    subscriptions += OrientationObserver::onChange.Subscribe([this](auto) { UpdatePosition(); });
    subscriptions += Display::resized.Subscribe([this] { UpdatePosition(); });
    UpdatePosition();
    anchors.emplace_back(this);
}

void BannerAnchor::OnDeactivated() {
    subscriptions.Clear();
    std::erase_if(anchors, [this](const auto& anchor) { return !anchor || anchor == this; });
}

void BannerAnchor::OnFrame() {
    if (checkingAnchor != this) return;
    sinceCheck += Time::Delta();
    if (sinceCheck < checkPeriod) return;
    sinceCheck -= checkPeriod;
    const bool isRunning = IsAdRunning();
    if (std::exchange(wasAdRunning, isRunning) != isRunning) LayOutAll();
}

void BannerAnchor::LayOutAll() {
    for (const auto& anchor : anchors)
        if (anchor) anchor->LayOut();
}

void BannerAnchor::LayOut() {
    const Camera* camera = GameObjectExtension::FindCameraForObject(*this);
    if (!Debugger::Assert(camera != nullptr, "BannerAnchor.UpdatePosition() Camera is null : Go[" + ObjectName() + "]"))
        return;

    const float bannerPixels = IsAdRunning() && bannerHeightInPixel ? bannerHeightInPixel() : 0;
    const float marginPixels = offsetMilli * Display::Dpi() / kMillimetersPerInch;
    SetPosition({Position().x, camera->ScreenToWorld({0, bannerPixels + marginPixels}).y, Position().z});
}

Routine BannerAnchor::CoLayOut() {
    co_await NextFrame{};
    LayOut();
}
