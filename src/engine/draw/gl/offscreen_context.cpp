/*
 * Makes an OpenGL ES 2 context on SDL's offscreen driver, with a hidden window of one pixel to
 * carry it.
 */
#include "engine/draw/gl/offscreen_context.h"

#include <SDL_hints.h>

#include <stdexcept>
#include <string>

namespace engine {

OffscreenContext::OffscreenContext() {
    // SDL reads this at its start; otherwise it would turn interrupt signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;

    // Copied before Close, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot draw without a window: " + reason);
}

OffscreenContext::~OffscreenContext() { Close(); }

void OffscreenContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace engine
