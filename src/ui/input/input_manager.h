#pragma once

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "platform/util/singleton.h"

// In this frame, on a phone that has such a key.
bool WasBackKeyReleased();

// The pointer and the back key as events; every class that derives from it has a set of its own. Positions are pixels
// from the window's lower left. Nothing is raised while time stands still.
template <class Manager>
class InputEvents : public SingletonComponent<Manager> {
public:
    static inline Event<Vec2> onMouseDown;
    static inline Event<Vec2> onMouseUp;
    // Every frame while the pointer is down, with where it was the frame before.
    static inline Event<Vec2> onMousePress;
    static inline Event<Vec2> onMouseDrag;
    static inline Event<> onEscape;
    static inline float timeEscapeInterval = 0.6f;

private:
    void OnFrame() override {
        if (Time::Scale() <= 0) return;
        StepPointer();
        StepKey();
    }

    void StepPointer() {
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
            if (HasMoved(before, now)) onMouseDrag.Raise(now);
        }
    }

    // Less than a hundred-thousandth of a pixel is no movement.
    static bool HasMoved(Vec2 from, Vec2 to) {
        const Vec2 step = to - from;
        return glm::dot(step, step) >= 1e-10f;
    }

    void StepKey() {
        if (!WasBackKeyReleased() || Time::Now() - timeEscape <= timeEscapeInterval) return;
        timeEscape = Time::Now();
        onEscape.Raise();
    }

    bool buttonDown = false;
    Vec2 mousePosition;
    double timeEscape = 0;
};

// For the play screens. One is placed in the engine scene that holds them.
class InputManagerWithStylusPen final : public InputEvents<InputManagerWithStylusPen> {};

// For the kit's widgets, which listen to touches. Here every pointer is a finger.
class InputManager final : public InputEvents<InputManager> {};
