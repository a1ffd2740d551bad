#include "ui/sprites/ui_scrollbar_ext.h"

#include "platform/diagnostics/debugger.h"
#include "style/pieces.h"
#include "ui/sprites/screen_measures.h"

namespace {
constexpr float kWidthInMillimeters = 0.5f;
constexpr float kZ = -10;
}  // namespace

UIScrollbarExt& UIScrollbarExt::AddTo(ScrollArea& list) {
    // Beside the list, not under it, where its clip would cut the bar off.
    SceneObject& parent = list.Parent() ? *list.Parent() : list.Object();
    auto& bar = parent.AddChild("scrollbar").Add<UIScrollbarExt>();
    bar.area = list;
    bar.InitScrollBar(list.VisibleLength(), list.ContentLength());
    return bar;
}

void UIScrollbarExt::InitScrollBar(float visibleAreaLength, float contentLength) {
    const Camera* camera = Camera::Of(*this) ? Camera::Of(*this) : Camera::Main();
    if (!camera) return Debugger::Error("ScrollArea length calculation : Camera not found");
    width = SpriteRoot::KSTool::ConvertMillimeterToWorldLength(camera, kWidthInMillimeters);
    if (!thumb) thumb = style::AddPill(Object().AddChild("Pivot"), {}, Vec2(width), matColor);
    thumb->Object().SetName("Thumb");
    UpdateScrollBar(visibleAreaLength, contentLength);
}

void UIScrollbarExt::UpdateScrollBar(float visibleAreaLength, float contentLength) {
    const float shareInView = contentLength > 0 ? std::min(visibleAreaLength / contentLength, 1.f) : 0;
    trackLength = visibleAreaLength;
    thumbLength = 0.95f * visibleAreaLength * std::max(0.1f, shareInView);
}

void UIScrollbarExt::AnimateShow() { FadeTo(Color::Black().WithAlpha(0.5f), 0.2f); }
void UIScrollbarExt::AnimateHide() { FadeTo(Color::Clear(), 0.3f).After(0.35f); }

Tween UIScrollbarExt::FadeTo(Color color, float duration) {
    fade.Kill();
    const auto get = [this] { return matColor; };
    const auto set = [this](Color step) { matColor = step; };
    return fade = Tweens::To(*this, get, set, color, duration).SetEase(Ease::Linear);
}

void UIScrollbarExt::OnLateFrame() {
    if (!thumb || !area) return;
    const bool isMoving = area->IsDragging() || area->Velocity() != 0;
    if (std::exchange(isShown, isMoving) != isMoving) isMoving ? AnimateShow() : AnimateHide();
    UpdateScrollBar(area->VisibleLength(), area->ContentLength());
    PlaceBar();
}

void UIScrollbarExt::PlaceBar() {
    const Camera* camera = Camera::Of(*this);
    const SceneObject* top = area->content ? area->content->Parent() : nullptr;
    if (camera && top) SetPosition({camera->View().max.x - 2 * width, top->Position().y, top->Position().z + kZ});

    const float value = std::clamp(area->Value(), 0.f, 1.f);
    const float pulled = trackLength > 0 ? std::abs(area->Value() - value) * area->MaxOffset() / trackLength : 0;
    const float length = std::max(thumbLength * (1 - pulled), width);
    thumb->SetSize({width, length});
    thumb->SetLocalY(-length / 2 - (trackLength - length) * value);
    thumb->SetColor(matColor);
}
