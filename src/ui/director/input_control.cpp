// The lock and the back key.
#include "engine/time/clock.h"
#include "modules/lock/screen_lock.h"
#include "ui/director/director_state.h"
#include "ui/input/input_manager.h"

namespace Scene {

using namespace Internal;

namespace {

constexpr float ESCAPE_TIME_INTERVAL = 1;

bool isLocked = false;
Subscription backKeyWatch;
// Since the last back key that was acted on.
float passTime = 0;

// A popup that is going out is off the stack already, and the one below it is still under its curtain: like a tap,
// the key is not heard until the close has ended.
void OnAndroidEscape() {
    passTime += Time::Delta();
    if (isLocked || IsPopupClosing() || !WasBackKeyReleased() || passTime < ESCAPE_TIME_INTERVAL) return;
    passTime = 0;
    Escape();
}

}  // namespace

void Lock() { Lock(false, ""); }

void Lock(bool enableCurtain, const std::string& message) {
    IsPopupOpen() ? SetCurtain(CurrentPopup(), true) : SetGroundCurtains(true);
    Core::ScreenLock::Lock(enableCurtain, message);
    isLocked = true;
}

void Unlock() {
    UncoverTopLayer();
    Core::ScreenLock::Unlock();
    isLocked = false;
}

bool IsLocked() { return isLocked; }

bool EnableAndroidEscapeEvent() { return bool(backKeyWatch); }

void SetEnableAndroidEscapeEvent(bool isEnabled) {
    backKeyWatch = isEnabled ? Input::updated.Subscribe(OnAndroidEscape) : Subscription();
}

void Escape() {
    if (SceneObject* top = IsPopupOpen() ? CurrentPopup() : CurrentScene())
        top->Send("OnEscape");
    else
        Debugger::Warning("Escape : Does not response any scene or popup.");
}

}  // namespace Scene
