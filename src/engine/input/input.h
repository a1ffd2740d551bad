#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

enum class MouseButton { Left, Right, Middle };

// Letters and digits are their upper-case ASCII codes: `Key{'S'}`. Escape is the phone's back key.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt
};

// The pointer and the keys as they stand in this frame. The left button and the first finger are the pointer.
// Positions are pixels from the window's lower left.
namespace Input {

Vec2 PointerPosition();
bool IsHeld(MouseButton button = MouseButton::Left);
bool WasPressed(MouseButton button = MouseButton::Left);
bool WasReleased(MouseButton button = MouseButton::Left);
// Notches in this frame; away from the player is positive.
float Wheel();
int TouchCount();
void SetMultiTouch(bool isEnabled);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
// In this frame, repeats included.
const std::vector<Key>& PressedKeys();
const std::string& TypedText();

// Raised at the start of a frame, after the widgets have had the input.
inline Event<Vec2> pressed;
inline Event<Vec2> released;
// Every frame, after those.
inline Event<> updated;

// While the owner lives, the back key goes to this callback alone; the latest capture wins.
void CaptureBackKey(Owner owner, Action onBack);

// What the window reports, and tests in its place. It is queued; a frame takes the queue up to and including one
// change of a button, so that no press or release is lost or seen at the wrong place.
namespace Feed {
void Move(Vec2 screen);
void Button(MouseButton button, bool isDown);
void Scroll(float notches);
void KeyChange(Key key, bool isDown);
void Text(std::string text);
void Touches(int count);
}  // namespace Feed

}  // namespace Input
