#pragma once

union SDL_Event;

namespace engine {

// Passes an event of the mouse, the keyboard or a touch screen on to Input; ignores any other.
void FeedInput(const SDL_Event& event);
// Moves the pointer to the middle of a pixel that is counted from the window's top left.
void MoveTo(int x, int y);

// SDL passes a press on only when it takes the button for up, and a window that is hidden under a held button never
// hears of its release. SDL then goes on taking the button for held and would swallow the player's next press. Until
// it hears of a release again, what the pointer really does stands in for that press.
class SwallowedPress {
public:
    // Whether SDL takes the left button for held as the window goes.
    void NoteHidden(bool isHeldForSdl);
    bool IsAwaited() const { return isAwaited; }
    // Once a frame while awaited: whether the left button really is held over the window. True when a press has just
    // begun that SDL keeps to itself.
    bool TakePress(bool isHeld);
    // On SDL's release of the left button. True when it ends a press too quick to be seen that SDL kept to itself.
    bool TakeRelease();

private:
    bool isAwaited = false;
    // The release that never came happened after all; it may have been before the window came back.
    bool hasBeenUp = false;
    bool isPressTaken = false;
};

}  // namespace engine
