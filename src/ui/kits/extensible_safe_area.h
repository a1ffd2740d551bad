#pragma once

#include "engine/scene/component.h"

namespace VantorModule::Utility {

// Has a say in the area of the ExtensibleSafeArea on its object.
class AbstractSafeAreaExtension : public Component {
public:
    // Whether the area must be fitted again.
    virtual bool NeedUpdate() = 0;
    virtual void ChangeSafeAreaInPixel(Rect& safeArea) = 0;
    // In fractions of the window.
    virtual void ChangeSafeAreaInRatio(Rect& safeArea) = 0;
};

// Anchors the rectangle of its object, whose parent covers the window, to the part that no notch hides.
class ExtensibleSafeArea final : public Component {
public:
    // Takes a twentieth off the top and the bottom, in an editor build.
    bool fakeNotch = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateAnchor();

    std::vector<Handle<AbstractSafeAreaExtension>> extensions;
};

// Moves the area's edges up on an iPhone with a notch, by fractions of the window's height.
class IosNotchOffsetSafeAreaExtension final : public AbstractSafeAreaExtension {
public:
    static bool IsNotchDevice();

    bool NeedUpdate() override { return false; }
    void ChangeSafeAreaInPixel(Rect&) override {}
    void ChangeSafeAreaInRatio(Rect& safeArea) override;
    // On any device.
    void ChangeOffset(Rect& safeArea) const;

    float topRatioOffset = 0, bottomRatioOffset = 0;
    // Counts as such a phone, in an editor build.
    bool fakeDevice = false;
};

// Keeps the area to a centred strip of a window that is wider than the given shape.
class PortraitSafeArea final : public AbstractSafeAreaExtension {
public:
    bool NeedUpdate() override;
    void ChangeSafeAreaInPixel(Rect&) override {}
    void ChangeSafeAreaInRatio(Rect& safeArea) override;

    float maxScreenWidth = 3, maxScreenHeight = 4;

private:
    Vec2 previousSize{0, 0};
};

}  // namespace VantorModule::Utility
