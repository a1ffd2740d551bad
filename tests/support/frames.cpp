/*
 * Turns gestures in world units and times in game seconds into input events and engine frames.
 * Each event is followed by a frame, so that the engine takes it in before the next one arrives.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/engine.h"
#include "engine/scene/camera.h"
#include "engine/time/frame_clock.h"

namespace test {
namespace {

// Rounds up to whole frames. The 0.01 absorbs float error, so 60.000004 gives 60 frames and not
// 61.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds * engine::kVirtualFrameRate - 0.01f)); }

// As a camera with the default settings shows the world from the origin.
Vec2 ToScreen(Vec2 world) {
    // The smaller ratio keeps the whole design area visible. With 100 and 50 pixels per unit, 50
    // counts on both axes.
    const Vec2 pixelsPerUnit = Display::Size() / Camera::kDesignSize;
    return Display::Size() / 2.f + world * std::min(pixelsPerUnit.x, pixelsPerUnit.y);
}

void PressAt(Vec2 screen) {
    Input::Feed::Move(screen);
    Input::Feed::Button(MouseButton::Left, true);
    RunFrames();
}

}  // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) TheEngine().Step();
}

void RunFor(float seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frames.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

SceneObject& Stage(float depth) {
    SceneObject& stage = SceneObject::Create("stage");
    stage.AddChild("cam").Add<Camera>().depth = depth;
    return stage;
}

void Press(Vec2 world) { PressAt(ToScreen(world)); }

void MoveTo(Vec2 world) {
    Input::Feed::Move(ToScreen(world));
    RunFrames();
}

void Release() {
    Input::Feed::Button(MouseButton::Left, false);
    RunFrames();
}

void Tap(Vec2 world) {
    Press(world);
    Release();
}

void Tap(const Placed& thing) {
    const Camera* camera = Camera::Of(thing);
    PressAt(camera ? camera->WorldToScreen(thing.Position()) : ToScreen(Vec2(thing.Position())));
    Release();
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because Press is already at the first point, and ends exactly on the last.
    for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / frames));
    Release();
}

void PressBack() {
    for (const bool isDown : {true, false}) {
        Input::Feed::KeyChange(Key::Escape, isDown);
        RunFrames();
    }
}

}  // namespace test
