#pragma once

#include "device/screen_rotation.h"
#include "engine/scene/component.h"

// Follows the device between portrait and landscape, as far as its rotation lock allows, and turns the main camera's
// view with it.
class OrientationObserver final : public Component {
public:
    using ScreenOrientation = device::ScreenOrientation;

    // Unknown while there has been no observer.
    static ScreenOrientation Orientation() { return orientation; }
    static bool IsPortrate() { return androidLock || IsScreenPortrait(); }
    // Whatever the rotation lock says.
    static bool IsScreenPortrait();
    // The device's own lock cannot be released.
    static void OrientationLock(bool isLock);

    // Once the window has taken its new shape.
    static inline Event<ScreenOrientation> onChange;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnFocusChanged(bool) override { ReadRotationLock(); }

private:
    void ReadRotationLock();
    void SetOrientation(ScreenOrientation ori);

    static inline ScreenOrientation orientation = ScreenOrientation::Unknown;
    static inline bool androidLock = false;
};
