#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

class Engine;
class Placed;
class SceneObject;

// Every test has a process of its own, with a headless engine that has not been started, an empty data folder,
// the seed 1 and the local time 2026-03-10 12:00:00 in UTC.
namespace test {

Engine& TheEngine();

void RunFrames(int count = 1);
void RunFor(float seconds);
// False when the condition still fails after that much game time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

// How many console lines so far contain the text.
int Logged(std::string_view text);
// Gives this test a resource, ahead of the built-in one of that name.
void PutResource(std::string_view name, std::string_view content);

// A new root with a child "cam": a place where things are drawn and hit.
SceneObject& Stage(float depth = 0);

// Real pointer input, with the frames it takes. Points are in the world of the default camera.
void Press(Vec2 world);
void MoveTo(Vec2 world);
void Release();
void Tap(Vec2 world);
void Tap(const Placed& thing);
void Drag(Vec2 from, Vec2 to, int frames = 10);
void PressBack();

}  // namespace test
