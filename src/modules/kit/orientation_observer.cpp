/*
 * Checks the orientation every frame and acts on a change. SetOrientation records the new value
 * and starts a routine that reshapes the camera at once, waits for the window to follow, and then
 * raises onChange. The orientation and the device's lock are static, so the static queries and all
 * observers share them.
 */
#include "modules/kit/orientation_observer.h"

#include "device/kestrova_ext.h"
#include "engine/loop/application.h"
#include "engine/scene/camera.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"

namespace {

using enum device::ScreenOrientation;

device::ScreenRotation& Screen() { return device::ScreenRotation::Get(); }

void AdjustCamera(device::ScreenOrientation ori) {
    Camera* camera = Camera::Main();
    if (!Debugger::Assert(camera != nullptr) || (ori != Portrait && ori != LandscapeLeft)) return;
    // Landscape swaps the design's sides: a design of 2 by 3 gets a minimum width of 3 and a
    // half-height of 1.
    const Vec2 view = ori == Portrait ? Camera::kDesignSize : Vec2(Camera::kDesignSize.y, Camera::kDesignSize.x);
    camera->minimumWidth = view.x;
    camera->orthographicSize = view.y / 2;
}

Routine CoChangeOrientation(device::ScreenOrientation ori) {
    AdjustCamera(ori);
    while (ori == Portrait ? Display::Aspect() >= 1 : Display::Aspect() <= 1) co_await NextFrame{};
    co_await NextFrame{};
    OrientationObserver::onChange.Raise(ori);
}

}  // namespace

bool OrientationObserver::IsScreenPortrait() {
    const ScreenOrientation current = Screen().Orientation();
    if (current == AutoRotation) return !Screen().AllowsAutoRotation();
    return current != LandscapeLeft && current != LandscapeRight;
}

void OrientationObserver::OrientationLock(bool isLock) {
    if (androidLock && !isLock) return;
    Screen().AllowAutoRotation(!isLock);
    if (!isLock) Screen().SetOrientation(AutoRotation);
}

void OrientationObserver::OnCreated() {
    // The starting orientation is recorded without raising onChange, and before ReadRotationLock,
    // which compares it with portrait.
    orientation = Screen().Orientation();
    AdjustCamera(orientation);
    ReadRotationLock();
}

void OrientationObserver::OnFrame() { SetOrientation(IsPortrate() ? Portrait : LandscapeLeft); }

void OrientationObserver::ReadRotationLock() {
    const bool isLocked = device::KestrovaExt::Get().isRotationLock();
    if (isLocked == androidLock) return;
    // Must be stored before OrientationLock runs, which refuses to unlock while this is still
    // true.
    androidLock = isLocked;
    OrientationLock(isLocked);
    if (!isLocked || orientation == Portrait) return;
    Screen().SetOrientation(Portrait);
    SetOrientation(Portrait);
}

void OrientationObserver::SetOrientation(ScreenOrientation ori) {
    // The exchange stores the value before comparing, so repeating the same orientation each frame
    // starts no second routine.
    if (std::exchange(orientation, ori) != ori) StartRoutine(CoChangeOrientation(ori));
}
