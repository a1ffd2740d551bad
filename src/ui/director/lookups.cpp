/*
 * Measures objects by joining the bounds of their parts, blocks presses over the banner strip, and
 * finds active objects and the members now on view.
 */
#include "ui/director/lookups.h"

#include <ranges>

#include "device/system.h"
#include "engine/base/strings.h"
#include "engine/draw/drawable.h"
#include "engine/widgets/anchors.h"
#include "ui/director/director_state.h"

namespace Scene {
namespace {

constexpr float kBannerShare = 0.078125f;
// Nearer than any control, and behind the curtain.
constexpr float kBlockerZ = -800;

template <class Part>
Rect GrownBy(Rect bounds, SceneObject& object) {
    for (const Part* part : object.GetAllInChildren<Part>()) bounds = bounds.Joined(part->WorldBounds());
    return bounds;
}

}  // namespace

Rect GetRenderBound(SceneObject& object) {
    // Starts from an empty rectangle at the object's position, which is all of the result when
    // nothing is drawn.
    return GrownBy<Drawable>(Rect::Around(Vec2(object.Position()), {0, 0}), object);
}

Rect GetBound(SceneObject& object) {
    const Rect bounds = GrownBy<BoxCollider>(GetRenderBound(object), object);
    // For an object at x 10 whose bounds run from 8 to 14, the centre 11 becomes an offset of 1,
    // with a width of 6.
    return Rect::Around(bounds.Center() - Vec2(object.Position()), bounds.Size());
}

void BlockBanner(Camera* camera) {
    if (!Debugger::Assert(camera, "cam is null")) return;
    auto& blocker = camera->Object().GetOrAdd<BoxCollider>();
    blocker.SetEnabled(true);
    // A collider is hit at its object's z, which means nothing to the camera itself.
    camera->SetLocalZ(std::min(camera->LocalPosition().z, kBlockerZ));
    const auto fit = [camera, &blocker](Rect) {
        const Vec2 view = camera->ViewSize();
        blocker.size = {view.x, view.y * kBannerShare};
        // In a view 12.8 high the strip is 1 high and centred at -5.9, so it spans -6.4 to -5.4,
        // along the bottom edge.
        blocker.center = {0, (blocker.size.y - view.y) / 2};
    };
    // Added once, so that repeated calls do not stack layouts. The direct call below sizes the
    // strip without waiting for a layout.
    if (!camera->Object().Get<FrameLayout>()) camera->Object().Add<FrameLayout>(fit);
    fit({});
}

bool SupportsFastBlur() {
    return !Strings::Contains(Strings::ToLower(device::System::Get().GraphicsDeviceName()), "adreno");
}

SceneObject* FindInChildren(SceneObject& object, std::string_view name) {
    for (SceneObject* candidate : object.Subtree())
        if (candidate->IsActive() && candidate->Name() == name) return candidate;
    return nullptr;
}

std::vector<SceneObject*> ShownMembers() {
    std::vector<SceneObject*> members;
    if (CurrentScene()) members.push_back(CurrentScene());
    const auto& stack = Internal::State().popupStack;
    for (auto item = stack.rbegin(); item != stack.rend(); ++item)
        if (item->popup && item->popup->IsActive()) members.push_back(item->popup.Get());
    std::ranges::copy(Internal::ActiveOverlays(), std::back_inserter(members));
    return members;
}

}  // namespace Scene
