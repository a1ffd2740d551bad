/*
 * Maps the pointer's place along the track to a value between min and max, and shows it by a thumb
 * and a fill. A press sets isHeld; FollowPointer then reads the pointer in each frame and once
 * more on release, and gives up the hold when a scroll area above is being dragged.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/widgets/pointer_press.h"

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes before the limits, so a fractional min or max can still be reached with
    // wholeNumbers on.
    value = std::max(min, std::min(max, wholeNumbers ? std::round(newValue) : newValue));
    ShowValue();
}

void Slider::OnCreated() {
    auto& item = Object().GetOrAdd<TouchItem>();
    subscriptions += item.down.Subscribe([this] { isHeld = IsRunning(); });
    subscriptions += item.released.Subscribe([this] {
        // Must come before isHeld is cleared, or the movement since the last frame would be lost.
        FollowPointer();
        isHeld = false;
    });
}

void Slider::OnFrame() {
    FollowPointer();
    ShowValue();
}

void Slider::FollowPointer() {
    const auto* list = Object().GetInParents<ScrollArea>();
    if (list && list->IsDragging()) isHeld = false;
    // On a track of length 4, a local x of -1 gives -0.25 + 0.5, a quarter of the way from min to
    // max.
    if (isHeld && length > 0) SetValue(glm::mix(min, max, ToLocal(engine::PointerInWorldOf(*this)).x / length + 0.5f));
}

void Slider::ShowValue() {
    const float filled = max > min ? length * glm::clamp((value - min) / (max - min), 0.f, 1.f) : 0;
    if (thumb) thumb->SetLocalX(filled - length / 2);
    if (!fill) return;
    fill->pivot = Pivot::Left;
    fill->SetLocalX(-length / 2);
    fill->SetSize({filled, fill->Size().y});
}
