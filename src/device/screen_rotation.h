#pragma once

namespace device {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

inline bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

// Which way the screen is turned. On the desktop it follows the window's shape, unless it has been fixed.
class ScreenRotation {
public:
    static ScreenRotation& Get();
    virtual ~ScreenRotation() = default;

    virtual ScreenOrientation Orientation() = 0;
    // AutoRotation lets it follow the device again.
    virtual void SetOrientation(ScreenOrientation orientation) = 0;
    // To all four sides or to none.
    virtual bool AllowsAutoRotation() = 0;
    virtual void AllowAutoRotation(bool isAllowed) = 0;
};

}  // namespace device
