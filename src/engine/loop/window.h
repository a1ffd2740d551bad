#pragma once

#include <memory>

#include "engine/loop/engine.h"
#include "engine/loop/window_input.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

// The desktop window and its graphics context. What happens to it goes to Input, Display and Application.
class Window {
public:
    // Throws std::runtime_error when there is no display, or none that can draw.
    explicit Window(const EngineOptions& options);
    Window(const Window&) = delete;
    ~Window();

    // Null while the engine is headless.
    static Window* Current();

    void HandleEvents();
    bool IsMinimised() const { return isMinimised; }
    // Draws and shows the scene, unless the window shows just that already.
    void Present();

    void Resize(int width, int height);
    void OpenUrl(const std::string& url) const;
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text) const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_WindowEvent& event);
    void Handle(const SDL_Event& event);
    void LookForSwallowedPress();
    void SetMinimised(bool minimised);
    void ReportSize() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool isMinimised = false;
    SwallowedPress swallowedPress;
    bool needsRepaint = true;
    // Since the last event or change of picture.
    uint64_t quietFrames = 0;
};

}  // namespace engine
