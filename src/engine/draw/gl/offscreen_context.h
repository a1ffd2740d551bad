#pragma once

#include <SDL_video.h>

namespace engine {

// A current graphics context that needs no display.
class OffscreenContext {
public:
    // Throws std::runtime_error when the driver has none to give.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void Close();

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace engine
