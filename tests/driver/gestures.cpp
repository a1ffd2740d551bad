/*
 * Feeds pointer, button and key events to the input and runs frames after them, so that the game
 * sees one change before the next comes. Tap and Swipe are built from Press, MoveTo and Release;
 * the button stays down from Press until Release. Press, PressKey and SetPaused check first that
 * the game still runs.
 */
#include "driver/gestures.h"

#include "engine/loop/application.h"

namespace drive {
namespace {

void RequireRunning(const Session& session) {
    if (session.HasQuit()) throw Failure("the game has quit");
}

}  // namespace

void Press(Session& session, Vec2 point) {
    RequireRunning(session);
    Input::Feed::Move(point);
    Input::Feed::Button(MouseButton::Left, true);
    session.RunFrames();
}

// The start is read once, and counting from 1 makes the last step land on the point itself: 0 to
// 100 in 10 frames gives 10, 20, up to 100.
void MoveTo(Session& session, Vec2 point, int frames) {
    const Vec2 start = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::Move(glm::mix(start, point, static_cast<float>(frame) / frames));
        session.RunFrames();
    }
}

void Release(Session& session) {
    Input::Feed::Button(MouseButton::Left, false);
    session.RunFrames();
}

void Tap(Session& session, Vec2 point) {
    Press(session, point);
    Release(session);
}

void Swipe(Session& session, Vec2 from, Vec2 to, int frames) {
    Press(session, from);
    MoveTo(session, to, frames);
    Release(session);
}

void PressKey(Session& session, Key key) {
    RequireRunning(session);
    for (const bool isDown : {true, false}) {
        Input::Feed::KeyChange(key, isDown);
        session.RunFrames();
    }
}

void SetPaused(Session& session, bool isPaused) {
    RequireRunning(session);
    // As the window does: the end of a press that is under way would never reach it.
    if (isPaused) Input::Feed::Button(MouseButton::Left, false);
    Application::ReportPause(isPaused);
    if (!isPaused) session.RunFrames();
}

}  // namespace drive
