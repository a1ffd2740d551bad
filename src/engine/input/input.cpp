/*
 * Turns reports from the window into a steady state for each frame. The Feed functions only queue
 * closures; TakeInput clears what belongs to the last frame and applies reports until a button
 * changes, and RaiseInputEvents then tells the listeners. The queue has no lock, so feeding and
 * taking must not overlap. The back key takes a path of its own while a capture is alive.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/input/input_frame.h"

namespace Input {
namespace {

// The mouse buttons, or the keys.
template <class Name>
struct Switches {
    void BeginFrame() {
        wentDown.clear();
        wentUp.clear();
    }

    // False when it was so already.
    bool Set(Name name, bool isDown) {
        const bool hasChanged = isDown ? held.insert(name).second : held.erase(name) > 0;
        // A key pressed and released within one frame is in both sets though no longer held, so a
        // quick tap is still seen.
        if (hasChanged) (isDown ? wentDown : wentUp).insert(name);
        return hasChanged;
    }

    std::set<Name> held, wentDown, wentUp;
};

struct BackCapture {
    Owner owner;
    Action onBack;
};

struct Report {
    Action apply;
    bool isRelease = false;
};

std::deque<Report> queue;
bool hasButtonChanged = false;

Vec2 pointer;
Switches<MouseButton> buttons;
float wheel = 0;
int fingers = 0;
bool isMultiTouch = true;

Switches<Key> keys;
std::vector<Key> pressedKeys;
std::string typedText;

std::vector<BackCapture> backCaptures;
// The press under way belongs to a capture, down to its release, even if it has made the capture go away.
bool isCapturedBackHeld = false;
bool wasCapturedBackPressed = false;

// Drops captures whose owners are gone first. The pointer holds only until the list next changes.
const BackCapture* LatestCapture() {
    std::erase_if(backCaptures, [](const BackCapture& capture) { return !capture.owner.IsAlive(); });
    return backCaptures.empty() ? nullptr : &backCaptures.back();
}

void ChangeCapturedBack(bool isDown) {
    // Erasing Escape from the held keys hands over a press that began before the capture, so its
    // repeats do not count as a new press.
    const bool wasHeld = keys.held.erase(Key::Escape) > 0 || isCapturedBackHeld;
    // Added to rather than assigned, as the release may arrive in the same frame.
    wasCapturedBackPressed |= isDown && !wasHeld;
    isCapturedBackHeld = isDown;
}

void ChangeKey(Key key, bool isDown) {
    if (key == Key::Escape && (isCapturedBackHeld || LatestCapture())) return ChangeCapturedBack(isDown);
    keys.Set(key, isDown);
    // Pushed whether or not the key was already down, which is how repeats get in.
    if (isDown) pressedKeys.push_back(key);
}

}  // namespace

Vec2 PointerPosition() { return pointer; }
bool IsHeld(MouseButton button) { return buttons.held.contains(button); }
bool WasPressed(MouseButton button) { return buttons.wentDown.contains(button); }
bool WasReleased(MouseButton button) { return buttons.wentUp.contains(button); }
float Wheel() { return wheel; }

int TouchCount() {
    // A held left button counts as one finger when no touches are reported.
    const int count = std::max(fingers, IsHeld() ? 1 : 0);
    return isMultiTouch ? count : std::min(count, 1);
}

void SetMultiTouch(bool isEnabled) { isMultiTouch = isEnabled; }

bool IsHeld(Key key) { return keys.held.contains(key); }
bool WasPressed(Key key) { return keys.wentDown.contains(key); }
bool WasReleased(Key key) { return keys.wentUp.contains(key); }
const std::vector<Key>& PressedKeys() { return pressedKeys; }
const std::string& TypedText() { return typedText; }

void CaptureBackKey(Owner owner, Action onBack) { backCaptures.push_back({std::move(owner), std::move(onBack)}); }

void Feed::Move(Vec2 screen) {
    queue.push_back({[=] { pointer = screen; }});
}

void Feed::Button(MouseButton button, bool isDown) {
    queue.push_back({.apply = [=] { hasButtonChanged = buttons.Set(button, isDown); }, .isRelease = !isDown});
}

void Feed::Scroll(float notches) {
    queue.push_back({[=] { wheel += notches; }});
}

void Feed::KeyChange(Key key, bool isDown) {
    queue.push_back({[=] { ChangeKey(key, isDown); }});
}

void Feed::Text(std::string text) {
    queue.push_back({[text = std::move(text)] { typedText += text; }});
}

void Feed::Touches(int count) {
    queue.push_back({[=] { fingers = count; }});
}

}  // namespace Input

void engine::TakeInput() {
    using namespace Input;
    buttons.BeginFrame();
    keys.BeginFrame();
    wheel = 0;
    pressedKeys.clear();
    typedText.clear();

    const Vec2 lastSeen = pointer;
    for (hasButtonChanged = false; !queue.empty() && !hasButtonChanged; queue.pop_front()) {
        // Drags are followed only while the button is held, so a flick's last move gets a frame before its release.
        if (queue.front().isRelease && pointer != lastSeen) break;
        queue.front().apply();
    }
}

void engine::RaiseInputEvents() {
    using namespace Input;
    if (std::exchange(wasCapturedBackPressed, false) && LatestCapture()) {
        // A copy, because the callback may add a capture and so move the list's contents.
        const Action onBack = LatestCapture()->onBack;
        RunGuarded([&] { CallIfSet(onBack); });
    }
    if (WasPressed()) pressed.Raise(pointer);
    if (WasReleased()) released.Raise(pointer);
    updated.Raise();
}
