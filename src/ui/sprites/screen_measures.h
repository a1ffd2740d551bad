#pragma once

#include "engine/scene/camera.h"

// Between pixels, millimetres and world units. Without a camera the conversions give -1.
namespace SpriteRoot::KSTool {

float GetScreenDPI();
float ConvertPixelToWorldLength(const Camera* camera, float pixel);
float ConvertPixelToMillimeter(const Camera* camera, float pixel);
float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter);

// How a layout that was made for one size in pixels is fitted to the window.
struct CanvasScaler {
    Vec2 referenceResolution;
    bool matchesHeight = true;
};
// The window's pixels for one of the layout's.
float GetCanvasPixelRate(const CanvasScaler* scaler);

}  // namespace SpriteRoot::KSTool
