#pragma once

#include "engine/input/input.h"
#include "platform/util/singleton.h"

// In this frame, on a phone that has such a key.
bool WasBackKeyReleased();

// The pointer and the back key as events, for the play screens. Positions are pixels from the window's lower left.
// Nothing is raised while time stands still. One is placed in the engine scene that holds the screens.
class InputManagerWithStylusPen final : public SingletonComponent<InputManagerWithStylusPen> {
public:
    static inline Event<Vec2> onMouseDown;
    static inline Event<Vec2> onMouseUp;
    // Every frame while the pointer is down.
    static inline Event<Vec2> onMousePress;
    static inline Event<Vec2> onMouseDrag;
    static inline Event<> onEscape;
    static inline float timeEscapeInterval = 0.6f;

private:
    void OnFrame() override;
    void StepPointer();
    void StepKey();

    bool buttonDown = false;
    Vec2 mousePosition;
    double timeEscape = 0;
};
