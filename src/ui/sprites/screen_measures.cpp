/*
 * Derives lengths from the display's density and the camera's view height. Millimetres become
 * pixels first and then world units, and a null argument ends in -1 instead of a length.
 */
#include "ui/sprites/screen_measures.h"

#include "device/system.h"
#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"

namespace SpriteRoot::KSTool {
namespace {

constexpr float kDefaultDpi = 160;
constexpr float kNoMeasure = -1;

bool HasCamera(const Camera* camera) { return Debugger::Assert(camera, "Camera is null"); }
// An inch is 25.4 mm, so 160 dpi gives about 6.3 pixels.
float PixelsPerMillimeter() { return GetScreenDPI() / 25.4f; }

}  // namespace

float GetScreenDPI() {
    device::System& system = device::System::Get();
    const float dpi = system.RunningOn() == device::Runtime::Android ? system.Metrics().ydpi : Display::Dpi();
    if (dpi > 0) return dpi;
    Console::Info("This device is not supported. Default DPI Return.");
    return kDefaultDpi;
}

float ConvertPixelToWorldLength(const Camera* camera, float pixel) {
    // With a view 10 units high on a display of 2000 pixels, 100 pixels are 0.5 units.
    return HasCamera(camera) ? camera->ViewSize().y / Display::Height() * pixel : kNoMeasure;
}

float ConvertPixelToMillimeter(const Camera* camera, float pixel) {
    // The camera is only checked here; the result does not depend on it.
    return HasCamera(camera) ? pixel / PixelsPerMillimeter() : kNoMeasure;
}

float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter) {
    // A null camera is caught in the call, which then gives -1.
    return ConvertPixelToWorldLength(camera, PixelsPerMillimeter() * millimeter);
}

float GetCanvasPixelRate(const CanvasScaler* scaler) {
    if (!Debugger::Assert(scaler, "CanvasScaler is null")) return kNoMeasure;
    // Only reports: the rate is still worked out when this fails.
    Debugger::Assert(scaler->matchesHeight, "CanvasScaler must match height");
    const Vec2 rate = Display::Size() / scaler->referenceResolution;
    return Display::Aspect() <= 1 ? rate.y : rate.x;
}

}  // namespace SpriteRoot::KSTool
