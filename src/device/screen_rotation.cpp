/*
 * Answers with the first that applies: the orientation set by the caller, the window's shape while
 * rotation is automatic, or the one held since it was switched off.
 */
#include "device/screen_rotation.h"

#include "engine/loop/application.h"

namespace device {
namespace {

class DesktopScreenRotation final : public ScreenRotation {
public:
    ScreenOrientation Orientation() override {
        if (fixed != ScreenOrientation::AutoRotation) return fixed;
        return isAutomatic ? OfWindow() : held;
    }

    void SetOrientation(ScreenOrientation orientation) override { fixed = orientation; }

    bool AllowsAutoRotation() override { return isAutomatic; }

    void AllowAutoRotation(bool isAllowed) override {
        // Must come before isAutomatic changes: switching off then holds the window's present
        // shape, and switching off again keeps what was held.
        held = Orientation();
        isAutomatic = isAllowed;
    }

private:
    static ScreenOrientation OfWindow() {
        // A square window counts as portrait.
        return Display::Width() > Display::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    ScreenOrientation fixed = ScreenOrientation::AutoRotation;
    ScreenOrientation held = ScreenOrientation::Portrait;
    bool isAutomatic = true;
};

}  // namespace

ScreenRotation& ScreenRotation::Get() {
    static DesktopScreenRotation rotation;
    return rotation;
}

}  // namespace device
