/*
 * Computes the usable part of the window and writes it as anchors to the object's rectangle. The
 * extensions on the same object are gathered in the first frame and change the area in component
 * order, first in pixels and then in fractions of the window. After that the anchors are computed
 * again when an extension asks for it.
 */
#include "ui/kits/extensible_safe_area.h"

#include "device/system.h"
#include "engine/loop/application.h"
#include "engine/widgets/anchors.h"
#include "modules/utility/module_basics.h"

namespace VantorModule::Utility {
namespace {

using ::Utility::Define::IS_EDITOR;

constexpr float kFakeNotchShare = 0.05f;

}  // namespace

void ExtensibleSafeArea::OnFirstFrame() {
    for (const auto& component : Object().ComponentList())
        if (auto* found = dynamic_cast<AbstractSafeAreaExtension*>(component.get())) extensions.emplace_back(found);
    UpdateAnchor();
}

void ExtensibleSafeArea::OnFrame() {
    // Empty handles must go before the check below, which dereferences each one it asks.
    std::erase(extensions, Handle<AbstractSafeAreaExtension>());
    // The search stops at the first extension that says yes, so one whose NeedUpdate also stores
    // something may not be asked until a later frame.
    if (std::ranges::any_of(extensions, [](const auto& extension) { return extension->NeedUpdate(); })) UpdateAnchor();
}

void ExtensibleSafeArea::UpdateAnchor() {
    Rect area = Display::SafeArea();
    if (IS_EDITOR && fakeNotch) {
        area.min.y += Display::Height() * kFakeNotchShare;
        area.max.y -= Display::Height() * kFakeNotchShare;
    }
    for (const auto& extension : extensions) extension->ChangeSafeAreaInPixel(area);
    // In a window 2000 high, an area from 100 to 1900 becomes 0.05 to 0.95, which can serve as
    // anchors directly.
    area = {area.min / Display::Size(), area.max / Display::Size()};
    for (const auto& extension : extensions) extension->ChangeSafeAreaInRatio(area);

    auto& rectTransform = Object().GetOrAdd<AnchoredRect>();
    rectTransform.anchorMin = area.min;
    rectTransform.anchorMax = area.max;
}

bool IosNotchOffsetSafeAreaExtension::IsNotchDevice() {
    // A safe area smaller than the window is taken as the sign of a notch.
    return device::System::Get().RunningOn() == device::Runtime::IOS && Display::SafeArea().Size() != Display::Size();
}

void IosNotchOffsetSafeAreaExtension::ChangeSafeAreaInRatio(Rect& safeArea) {
    if (IsNotchDevice() || (IS_EDITOR && fakeDevice)) ChangeOffset(safeArea);
}

void IosNotchOffsetSafeAreaExtension::ChangeOffset(Rect& safeArea) const {
    safeArea.min.y += bottomRatioOffset;
    safeArea.max.y += topRatioOffset;
}

// The stored size starts at zero, so the first call reports a change.
bool PortraitSafeArea::NeedUpdate() { return std::exchange(previousSize, Display::Size()) != Display::Size(); }

void PortraitSafeArea::ChangeSafeAreaInRatio(Rect& safeArea) {
    // With a limit of 3 to 4, a window of aspect 1.5 gives 1 - 0.75 / 1.5 = 0.5, a quarter off
    // each side. A narrower window would give a negative cut, which is raised to 0.
    const float cut = std::max(0.f, 1 - maxScreenWidth / maxScreenHeight / Display::Aspect());
    safeArea.min.x += cut / 2;
    safeArea.max.x -= cut / 2;
}

}  // namespace VantorModule::Utility
