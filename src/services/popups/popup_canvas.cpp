/*
 * Fits the popup camera to the device's orientation, holds the back key while the canvas is
 * active, and takes popups down.
 */
#include "services/popups/popup_canvas.h"

#include "device/screen_rotation.h"
#include "engine/input/input.h"

namespace {

using enum device::ScreenOrientation;

}  // namespace

void PopupCanvas::HidePopup(Component* popup) {
    if (!popup) return;
    popup->SetActive(false);
    popup->Object().Destroy();
}

const char* PopupCanvas::OrientationName(std::string_view asker) {
    const auto orientation = device::ScreenRotation::Get().Orientation();
    if (IsLandscape(orientation)) return "landscape";
    // An orientation that is neither landscape nor portrait trips this; if execution goes on, it
    // counts as portrait.
    Debugger::Assert(orientation == Portrait || orientation == PortraitUpsideDown,
                     fmt::format("{}.ConvertOrientationToNoDirectionName invalid orientation: {}", asker,
                                 static_cast<int>(orientation)));
    return "portrait";
}

void PopupCanvas::OnActivated() {
    Vec2 reference = Camera::kDesignSize;
    // The design size is upright. A size of 10 by 20 would become 20 by 10 here, giving a minimum
    // width of 20 and a half-height of 5.
    if (IsLandscape(device::ScreenRotation::Get().Orientation())) std::swap(reference.x, reference.y);
    canvas->minimumWidth = reference.x;
    canvas->orthographicSize = reference.y / 2;
    Input::CaptureBackKey(backKey, [] {});
}
