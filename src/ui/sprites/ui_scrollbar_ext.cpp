#include "ui/sprites/ui_scrollbar_ext.h"

#include <optional>

#include "engine/scene/clip.h"
#include "platform/diagnostics/debugger.h"
#include "style/pieces.h"
#include "ui/sprites/screen_measures.h"

namespace {

constexpr float kWidthInMillimeters = 0.5f;
// In front of the list's items.
constexpr float kZ = -10;
// Below this the list's parent is too small to show anything, as when a popup starts to grow.
constexpr float kLeastScale = 1e-3f;

}  // namespace

UIScrollbarExt& UIScrollbarExt::AddTo(ScrollArea& list) {
    // Beside the list, not under it, where its clip would cut the bar off.
    SceneObject& parent = list.Parent() ? *list.Parent() : list.Object();
    auto& bar = parent.AddChild("scrollbar").Add<UIScrollbarExt>();
    bar.area = list;
    bar.lastOffset = list.Offset();
    bar.InitScrollBar(list.VisibleLength(), list.ContentLength());
    return bar;
}

UIScrollbarExt* UIScrollbarExt::Of(const ScrollArea& list) {
    const SceneObject& parent = list.Parent() ? *list.Parent() : list.Object();
    for (const SceneObject* child : parent.Children())
        if (auto* bar = child->Get<UIScrollbarExt>(); bar && bar->area == &list) return bar;
    return nullptr;
}

void UIScrollbarExt::InitScrollBar(float visibleAreaLength, float contentLength) {
    const Camera* camera = Camera::Of(*this) ? Camera::Of(*this) : Camera::Main();
    if (!camera) return Debugger::Error("ScrollArea length calculation : Camera not found");
    if (width == 0) width = SpriteRoot::KSTool::ConvertMillimeterToWorldLength(camera, kWidthInMillimeters);
    if (!thumb) thumb = style::AddPill(Object().AddChild("Pivot"), {}, Vec2(width), matColor);
    thumb->Object().SetName("Thumb");
    UpdateScrollBar(visibleAreaLength, contentLength);
}

void UIScrollbarExt::UpdateScrollBar(float visibleAreaLength, float contentLength) {
    const float shareInView = contentLength > 0 ? std::min(visibleAreaLength / contentLength, 1.f) : 0;
    trackLength = visibleAreaLength;
    thumbLength = 0.95f * visibleAreaLength * std::max(0.1f, shareInView);
}

// A hide waits while a show that came before it ends, so that even a jump of the list shows the bar for a moment.
void UIScrollbarExt::AnimateShow() {
    show.Kill();
    hide.Kill();
    show = FadeTo(shade, 0.2f);
}

void UIScrollbarExt::AnimateHide() {
    hide.Kill();
    hide = FadeTo(shade.WithAlpha(0), 0.3f).After(0.35f);
}

Tween UIScrollbarExt::FadeTo(Color color, float duration) {
    const auto get = [this] { return matColor; };
    const auto set = [this](Color step) { matColor = step; };
    return Tweens::To(*this, get, set, color, duration).SetEase(Ease::Linear);
}

void UIScrollbarExt::OnLateFrame() {
    if (!thumb || !area) return;
    // Whatever moved it: a drag, its glide, the wheel or the screen itself.
    const float offset = area->Offset();
    const bool isMoving = area->MaxOffset() > 0 && (area->IsDragging() || offset != lastOffset);
    lastOffset = offset;
    if (std::exchange(isShown, isMoving) != isMoving) isMoving ? AnimateShow() : AnimateHide();
    UpdateScrollBar(area->VisibleLength(), area->ContentLength());
    PlaceBar();
}

// The top of what the clip shows, or the list's origin, from which its content hangs. A list wholly beside the view,
// as a page not turned to yet, keeps its bar with it; where the view cuts a list, the bar keeps to the view.
std::optional<Vec2> UIScrollbarExt::TopRight() const {
    const Camera* camera = Camera::Of(*this);
    const Clip* clip = area->Object().Get<Clip>();
    if (!clip) return camera ? std::optional(Vec2(camera->View().max.x, area->Position().y)) : std::nullopt;
    const Rect list = clip->WorldArea();
    if (!camera || camera->View().max.x <= list.min.x) return list.max;
    return Vec2(std::min(list.max.x, camera->View().max.x), list.max.y);
}

// The bar stands beside the list in the same parent, whose scale it undoes, so that its sizes are the world's.
void UIScrollbarExt::PlaceBar() {
    const SceneObject* parent = Object().Parent();
    const Vec3 scale = parent ? parent->WorldScale() : Vec3(1);
    if (std::abs(scale.x) < kLeastScale || std::abs(scale.y) < kLeastScale) return;

    const std::optional<Vec2> corner = TopRight();
    if (!corner) return;
    const Vec3 top = parent ? parent->ToLocal(Vec3(*corner, 0)) : Vec3(*corner, 0);
    SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    SetLocalPosition({top.x - 2 * width / scale.x, top.y, area->LocalPosition().z + kZ});

    const float track = trackLength * std::abs(scale.y);
    const float value = std::clamp(area->Value(), 0.f, 1.f);
    const float pulled = trackLength > 0 ? std::abs(area->Value() - value) * area->MaxOffset() / trackLength : 0;
    const float length = std::max(thumbLength * std::abs(scale.y) * (1 - pulled), width);
    thumb->SetSize({width, length});
    thumb->SetLocalY(-length / 2 - (track - length) * value);
    thumb->SetColor(matColor);
}
