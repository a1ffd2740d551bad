#pragma once

struct SDL_Window;

namespace bench {

// The window that both the bare program and the game are measured in, with a current OpenGL ES 2 context.
class GlWindow {
public:
    static constexpr int kWidth = 540, kHeight = 960;

    // Throws std::runtime_error.
    GlWindow();
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    // Returns once the picture is complete, without waiting for the display's refresh.
    void Show();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace bench
