#pragma once

#include "engine/scene/camera.h"

namespace device {

// Where the system and its SDKs show things: alerts, ads, forms. It lies above all of the game, the screen lock
// included, outlasts engine scenes, and takes all input and the back key until it is closed. The newest is on top.
class SystemWindow final : public Component {
public:
    // Every camera of the game lies below this.
    static constexpr float kLowestDepth = 1000;

    struct Options {
        // Fills the window behind the content.
        Color backdrop = Color::Black().WithAlpha(0.6f);
        // Whether the game is paused while it is up.
        bool leavesApp = true;
    };

    // The name is that of its root object.
    static SystemWindow& Open(std::string name, Options options);
    static SystemWindow& Open(std::string name) { return Open(std::move(name), Options()); }
    // Null while none is up.
    static SystemWindow* Top();

    // Build under this; its origin is the window's centre.
    SceneObject& Content() const { return *content; }

    // Goes at once and resumes the game; the answer follows on the next frame. Only the first call counts.
    void Close(Action answer = {});

    // The back key does nothing else.
    Event<> backPressed;

private:
    Handle<SceneObject> content;
    Scope backKey;
    float depth = kLowestDepth;
    bool leavesApp = false;
    bool isOpen = true;
};

}  // namespace device
