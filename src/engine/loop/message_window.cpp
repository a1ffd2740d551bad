#include "engine/loop/message_window.h"

#include <SDL.h>

namespace engine {

// SDL opens a display of its own for this, so it needs neither its video nor a window of ours.
bool ShowMessageWindow(const std::string& title, const std::string& text) {
    const SDL_MessageBoxButtonData button = {
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData message = {
        SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &button, nullptr};
    int pressed;
    return SDL_ShowMessageBox(&message, &pressed) == 0;
}

}  // namespace engine
