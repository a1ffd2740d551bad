/*
 * Sets up SDL, a window and its context in the constructor, presents one finished frame with each
 * Show, and releases everything in reverse order in the destructor.
 */
#include "gl_window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>

namespace bench {

GlWindow::GlWindow() {
    // SDL would otherwise turn an interrupt into a quit event instead of letting it end the
    // program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(0);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void GlWindow::Show() {
    SDL_GL_SwapWindow(window);
    // The swap alone may return while drawing is still under way, so this makes measured frame
    // times cover it.
    glFinish();
    SDL_PumpEvents();
}

}  // namespace bench
