#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

// The window, in pixels.
namespace Display {

int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }
inline float Aspect() { return Size().x / Size().y; }
// As if the window were a phone's screen held in the hand.
float Dpi();
// The part that no notch covers, from the lower left: the whole window unless a test says otherwise.
Rect SafeArea();
void OverrideSafeArea(Rect area);
void Resize(int width, int height);

inline Event<> resized;

}  // namespace Display
