#include "ui/input/input_manager.h"

#include "device/system.h"
#include "engine/time/clock.h"

bool WasBackKeyReleased() {
    return Input::WasReleased(Key::Escape) && device::System::Get().RunningOn() == device::Runtime::Android;
}

void InputManagerWithStylusPen::OnFrame() {
    if (Time::Scale() <= 0) return;
    StepPointer();
    StepKey();
}

void InputManagerWithStylusPen::StepPointer() {
    const Vec2 before = mousePosition, now = Input::PointerPosition();
    if (Input::WasPressed() && !buttonDown) {
        buttonDown = true;
        onMouseDown.Raise(mousePosition = now);
    }
    if (Input::WasReleased() && buttonDown) {
        buttonDown = false;
        onMouseUp.Raise(mousePosition = now);
    }
    if (Input::IsHeld() && buttonDown) {
        onMousePress.Raise(std::exchange(mousePosition, now));
        if (now != before) onMouseDrag.Raise(now);
    }
}

void InputManagerWithStylusPen::StepKey() {
    if (!WasBackKeyReleased() || Time::Now() - timeEscape <= timeEscapeInterval) return;
    timeEscape = Time::Now();
    onEscape.Raise();
}
