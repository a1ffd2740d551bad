#include "modules/kit/gui_anchor2.h"

#include "modules/kit/orientation_observer.h"
#include "platform/diagnostics/debugger.h"

std::string GUIAnchor2::Range::ToString() const { return fmt::format("min({0}), max({1})", min, max); }
bool GUIAnchor2::IsPortrate() { return OrientationObserver::IsScreenPortrait(); }

void GUIAnchor2::OnCreated() {
    if (!viewCamera) {
        if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Console::Warning("Invalid Camera !!!");
        viewCamera = Camera::Main();
    }
    if (!Debugger::Assert(bool(viewCamera), "GUIAnchor2 has no camera")) return;

    const float designAspect = IsPortrate() ? 2.f / 3 : 1.5f;
    float aspect = viewCamera->ViewSize().x / viewCamera->ViewSize().y;
    // The window may not have turned with the device yet.
    if ((aspect < 1) != (designAspect < 1)) aspect = 1 / aspect;
    if (std::abs(aspect - designAspect) < 1e-6f || aspect <= range.min || aspect >= range.max) return;

    const Vec3 position = Position();
    FitWidth(position, aspect, designAspect);
    if (aspect < designAspect) FitHeight(position, designAspect / aspect);
}

void GUIAnchor2::FitWidth(Vec3 position, float aspect, float designAspect) {
    const float center = viewCamera->Position().x, factor = rate * aspect / designAspect;
    const float inwards = rate * HalfHeight() * (designAspect - aspect);
    if (anchor.left && anchor.right)
        position.x = center + (position.x - center) * factor;
    else
        position.x += anchor.left ? inwards : anchor.right ? -inwards : 0;
    SetPosition(position);

    if (scale == eScaleType::ALL) SetLocalScale(LocalScale() * factor);
    if (scale == eScaleType::HORIZON) SetLocalScale(LocalScale() * Vec3(factor, 1, 1));
}

// A vertical anchor starts again from the designed position, and so undoes the horizontal move.
void GUIAnchor2::FitHeight(Vec3 position, float growth) {
    const float center = viewCamera->Position().y, factor = rate * growth;
    const float outwards = rate * HalfHeight() * (growth - 1);
    if (anchor.top && anchor.bottom)
        position.y = center + (position.y - center) * factor;
    else
        position.y += anchor.top ? outwards : -outwards;
    if (anchor.top || anchor.bottom) SetPosition(position);

    if (scale == eScaleType::ORTH_ALL) SetLocalScale(LocalScale() * factor);
    if (scale == eScaleType::ORTH_HORIZON) SetLocalScale(LocalScale() * Vec3(1, factor, 1));
}
