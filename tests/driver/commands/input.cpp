// The pointer and the keys.

#include <map>

#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/screen.h"
#include "engine/base/strings.h"
#include "engine/time/clock.h"

namespace drive {
namespace {

// As a player would, a tap waits for its control to slide in.
constexpr double kTapPatience = 5;

// Takes two numbers starting at the index, so a swipe reads its second point from index 2. Scripts
// count y from the top, and FlipY turns that into the engine's direction.
Vec2 PointAt(const Arguments& arguments, size_t index) {
    return FlipY(Vec2(arguments.Number(index), arguments.Number(index + 1)));
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys = {
        {"BACKSPACE", Key::Backspace}, {"TAB", Key::Tab},   {"RETURN", Key::Return}, {"ESCAPE", Key::Escape},
        {"SPACE", Key::Space},         {"LEFT", Key::Left}, {"RIGHT", Key::Right},   {"DELETE", Key::Delete},
        {"HOME", Key::Home},           {"END", Key::End},   {"UP", Key::Up},         {"DOWN", Key::Down}};
    const std::string upper = Strings::ToUpper(name);
    // The character code serves as the key's value: a becomes A, which is 65. The names in the map
    // are all longer than one character, so none of them is caught here.
    if (upper.size() == 1) return Key{upper[0]};
    if (!keys.contains(upper)) throw Failure("there is no key " + name);
    return keys.at(upper);
}

// Finds the point to touch in two stages: it waits for the control to appear, then for it to stop
// moving. Tap, hold and scroll-over all go through here, so they agree on what can be reached and
// when.
Vec2 SettledControl(Session& session, const std::string& target) {
    std::optional<Control> control;
    // The condition also stores what it finds, so the control is filled in once this wait
    // succeeds.
    if (!session.RunUntil([&] { return (control = FindControl(target)).has_value(); }, kTapPatience))
        throw Failure("no such control can be reached");
    // One that is still sliding or growing into its place would be gone from under the finger.
    const auto hasSettled = [&, frame = Time::FrameCount()] {
        const auto now = FindControl(target);
        // At least one frame must have passed, or the control would be compared with itself and
        // seem at rest. The exchange keeps the new position and returns the one before, so each
        // look is measured against the last: at x 300, 312 and 312.4 the distances are 12 and 0.4,
        // and the third look settles it. If the control is missing for a moment, the exchange is
        // not reached and the last known place stays.
        return Time::FrameCount() > frame && now && glm::distance(std::exchange(control, now)->point, now->point) < 1;
    };
    // The outcome is ignored on purpose. A control that never comes to rest is used where it was
    // last seen, after half a second.
    std::ignore = session.RunUntil(hasSettled, 0.5);
    return control->point;
}

void TapControl(Session& session, const Arguments& arguments) {
    Tap(session, SettledControl(session, arguments.Text()));
}
void HoldControl(Session& session, const Arguments& arguments) {
    // Only presses; the pointer stays down until a release.
    Press(session, SettledControl(session, arguments.Text()));
}

void TapAt(Session& session, const Arguments& arguments) { Tap(session, PointAt(arguments, 0)); }
void PressAt(Session& session, const Arguments& arguments) { Press(session, PointAt(arguments, 0)); }
void MoveOn(Session& session, const Arguments& arguments) { MoveTo(session, PointAt(arguments, 0)); }
void LetGo(Session& session, const Arguments&) { Release(session); }

void SwipeBetween(Session& session, const Arguments& arguments) {
    Swipe(session, PointAt(arguments, 0), PointAt(arguments, 2));
}

void ScrollAt(Session& session, Vec2 point, double notches) {
    // The pointer has to be over the point before the wheel turns there.
    Input::Feed::Move(point);
    Input::Feed::Scroll(notches);
    session.RunFrames();
}

void Scroll(Session& session, const Arguments& arguments) {
    ScrollAt(session, PointAt(arguments, 0), arguments.Number(2));
}

void ScrollOverControl(Session& session, const Arguments& arguments) {
    // The notches come first here, unlike in Scroll, because a target may be several words long
    // and takes all the rest.
    ScrollAt(session, SettledControl(session, arguments.Text(1)), arguments.Number(0));
}

void HoldRightButton(Session& session, const Arguments& arguments) {
    Input::Feed::Button(MouseButton::Right, true);
    // Lets the game see the button go down even when the hold lasts 0 seconds; otherwise press and
    // release would arrive together.
    session.RunFrames();
    session.RunFor(arguments.Number(0));
    Input::Feed::Button(MouseButton::Right, false);
    session.RunFrames();
}

// The back key reaches the game as Escape, so this does the same as naming that key.
void Back(Session& session, const Arguments&) { PressKey(session, Key::Escape); }
void PressNamedKey(Session& session, const Arguments& arguments) { PressKey(session, KeyNamed(arguments.Word(0))); }

void Type(Session& session, const Arguments& arguments) {
    Input::Feed::Text(arguments.Text());
    session.RunFrames();
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap TARGET...", "taps the control with that label, object name or end of path; waits up to 5 s", TapControl},
        {"tap-at X Y", "taps a point, in pixels from the top left", TapAt},
        {"swipe X Y X Y", "presses, moves and releases", SwipeBetween},
        {"press X Y", "presses and holds", PressAt},
        {"hold TARGET...", "presses that control as tap does, and holds it", HoldControl},
        {"move X Y", "moves the pointer", MoveOn},
        {"release", "lets go", LetGo},
        {"scroll X Y NOTCHES", "turns the wheel; away from the player is positive", Scroll},
        {"scroll-over NOTCHES TARGET...", "turns the wheel over the control that tap would tap", ScrollOverControl},
        {"hold-right SECONDS", "holds the right mouse button", HoldRightButton},
        {"back", "presses the back key", Back},
        {"key NAME", "presses a letter, a digit, Return, Backspace, Left and so on", PressNamedKey},
        {"type TEXT...", "types into the focused field", Type},
    };
}

}  // namespace drive
