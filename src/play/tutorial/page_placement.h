#pragma once

#include <span>

#include "engine/base/math.h"

// The height for the middle of a tutorial's page or button: the nearest to `wishedY`, within the room, at which it lies
// above or below each of the boxes. Where there is none, the one at which it covers least.
float PlacePage(float height, float wishedY, std::span<const Rect> keepClear, Rect room);
