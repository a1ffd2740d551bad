#pragma once

union SDL_Event;

namespace engine {

// Passes an event of the mouse, the keyboard or a touch screen on to Input; ignores any other.
void FeedInput(const SDL_Event& event);

}  // namespace engine
