/*
 * Draws the dashed frame as a mesh that is rebuilt for each new shape, and fades it in and out.
 * While isAnimating is set, each frame shifts the texture along the outline; deactivation clears
 * the flag, so AnimateTex is needed again after a hide.
 */
#include "play/tutorial/widgets/dash_bound.h"

#include <cmath>

#include "engine/time/clock.h"
#include "modules/kit/ks_tool.h"

using KSCommon::LineOffset;

namespace {

constexpr float kDashesPerUnit = 3;
constexpr float kLargestRadius = 0.32f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void DashBound::SetRect(Rect rect) {
    // A corner is two straight pieces, which show on a large one.
    const float radius = std::min(rect.Width() * round / 100, kLargestRadius);
    // With round at 22, a width of 1 gives a radius of 0.22, while a width of 5 would give 1.1 and
    // is held to 0.32.
    renderer->mesh = KSCommon::KSTool::CreateBoundMeshFromRect(rect, Scaled(lineWidth), radius, kDashesPerUnit,
                                                               LineOffset::Centered);
}

void DashBound::SetBlockPositions(const std::vector<Point>& blocks) {
    renderer->mesh = KSCommon::KSTool::CreateBoundMeshFromBlocks(blocks, blockScale, Scaled(border), Scaled(round),
                                                                 Scaled(lineWidth), kDashesPerUnit,
                                                                 LineOffset::Centered, LineOffset::Centered);
}

void DashBound::OnFrame() {
    // The remainder keeps the offset between -1 and 0 however long the game runs: 12.75 seconds
    // give -0.75. The jump back is a whole texture and does not show.
    if (isAnimating) renderer->textureOffset = {-static_cast<float>(std::fmod(Time::Now(), 1)), 0};
}

// A frame that is still fading out is active, and so can still be hit.
bool DashBound::IntersectRay(const Ray& ray) const { return IsActive() && renderer->WorldBounds().Contains(ray.world); }

Sequence DashBound::Show() {
    // Set before activation, so the frame does not flash at its old alpha.
    SetAlpha(0);
    SetActive(true);
    return Sequence(*this).Append(renderer->FadeTo(1, kFadeTime));
}

Sequence DashBound::Hide() {
    return Sequence(*this).Append(renderer->FadeTo(0, kFadeTime)).Call([this] { SetActive(false); });
}
