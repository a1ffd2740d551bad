/*
 * Translates SDL's events into the engine's keys, buttons and pointer positions and feeds them to
 * Input; keys and buttons without a counterpart are dropped. Beside that, it keeps the small state
 * machine for a press that SDL withholds: NoteHidden starts the wait, TakePress is asked during
 * it, and TakeRelease ends it.
 */
#include "engine/loop/window_input.h"

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/loop/application.h"

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Letters are known by their capitals: SDLK_c is 2 past SDLK_a and becomes 'C'.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a + 'A');
    // The other codes up to Delete keep their value. Arrows, modifiers and the like have far
    // larger codes in SDL and need the table; 0 is SDL's unknown key.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);

    constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
        {SDLK_KP_ENTER, Key::Return}, {SDLK_AC_BACK, Key::Escape}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},     {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},        {SDLK_RALT, Key::Alt}};
    for (const auto& [known, key] : kNamedKeys)
        if (known == code) return key;
    return std::nullopt;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

// SDL counts rows downwards and Input upwards. In a window 800 high, row 0 becomes 799.5 and row
// 799 becomes 0.5.
void engine::MoveTo(int x, int y) { Input::Feed::Move({x + 0.5f, Display::Height() - y - 0.5f}); }

// The first finger arrives as the left mouse button too, so fingers only need counting.
void engine::FeedInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MoveTo(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::Feed::Scroll(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::Feed::Text(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return Input::Feed::Touches(SDL_GetNumTouchFingers(event.tfinger.touchId));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves first, so that the button changes at the place of the click.
            MoveTo(event.button.x, event.button.y);
            if (const auto button = ButtonOf(event.button.button))
                Input::Feed::Button(*button, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::Feed::KeyChange(*key, event.type == SDL_KEYDOWN);
            return;
    }
}

void engine::SwallowedPress::NoteHidden(bool isHeldForSdl) {
    isAwaited = isHeldForSdl;
    hasBeenUp = isPressTaken = false;
}

bool engine::SwallowedPress::TakePress(bool isHeld) {
    if (!isAwaited) return false;
    hasBeenUp |= !isHeld;
    // After NoteHidden(true), the calls held, up, held, held give false, false, true, false: the
    // first is still the old press, and the new one is reported once.
    return isHeld && hasBeenUp && !std::exchange(isPressTaken, true);
}

// The wait ends whatever the answer. A press that TakePress has reported already must not be
// started a second time.
bool engine::SwallowedPress::TakeRelease() { return std::exchange(isAwaited, false) && hasBeenUp && !isPressTaken; }
