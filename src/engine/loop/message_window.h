#pragma once

#include <string>

namespace engine {

// For what the player must read when the game cannot show it in its own window: before the game's window opens, or
// after it has gone. The window system's own message window, with one button, which Return and Escape press too.
// Waits until the player has closed it. False, at once, where no display can be opened.
bool ShowMessageWindow(const std::string& title, const std::string& text);

}  // namespace engine
