/*
 * Shortens the distance of each shadow to nothing while the pointer is down over the selectable,
 * and restores it afterwards. The four pointer events set two flags and start one routine per
 * shadow. Each routine checks those flags every frame and gives up once they ask for the other
 * direction.
 */
#include "ui/kits/selectable_effect_shadow.h"

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

void SelectableEffectShadow::OnCreated() {
    selectable = Object().Get<Selectable>();
    if (!Debugger::Assert(selectable && selectable->targetGraphic, "SelectableEffectShadow has no graphic")) return;
    for (Shadow* shadow : selectable->targetGraphic->Object().GetAllInChildren<Shadow>())
        shadows.push_back({shadow, shadow->effectDistance});
    Follow(selectable->pointerEnter, hovered, true);
    Follow(selectable->pointerDown, pressed, true);
    Follow(selectable->pointerUp, pressed, false);
    Follow(selectable->pointerExit, hovered, false);
}

void SelectableEffectShadow::OnActivated() {
    StopRoutines();
    hovered = pressed = false;
    // A stopped routine does not reach the line that clears its flag, and a flag left set would
    // turn away later routines.
    for (Lowered& entry : shadows) entry.isSinking = entry.isRising = false;
    ResetDistance();
}

void SelectableEffectShadow::ResetDistance() {
    for (const Lowered& entry : shadows)
        if (entry.shadow) entry.shadow->effectDistance = entry.baseDistance;
}

void SelectableEffectShadow::Follow(Event<>& event, bool& flag, bool value) {
    subscriptions += event.Subscribe([this, &flag, value] {
        flag = value;
        // Entering without a press starts routines too, but they end before they move anything.
        for (size_t i = 0; i < shadows.size() && IsRunning(); ++i) StartRoutine(CoMove(i, value));
    });
}

Routine SelectableEffectShadow::CoMove(size_t index, bool sinks) {
    Lowered& entry = shadows[index];
    bool& isUnderWay = sinks ? entry.isSinking : entry.isRising;
    const Vec2 base = entry.baseDistance;
    // A zero base would also divide by zero in the height below.
    if (isUnderWay || !entry.shadow || base == Vec2(0)) co_return;

    const float height = glm::length(entry.shadow->effectDistance) / glm::length(base);
    // The height is 1 at rest and 0 when sunk. At 0.4 with a fade of 0.1 s, sinking gets 0.04 s
    // and rising 0.06 s.
    const float duration = (sinks ? height : 1 - height) * selectable->colors.fadeDuration;
    const auto hasArrived = [&] {
        const Vec2 distance = entry.shadow->effectDistance;
        return sinks ? distance.x <= 0 && distance.y <= 0 : distance.x >= base.x && distance.y >= base.y;
    };
    isUnderWay = true;
    for (float passed = 0; entry.shadow && !hasArrived() && IsHeldDown() == sinks;) {
        passed += Time::Delta();
        // This also covers a duration of 0, which must not be divided by.
        const float progress = passed < duration ? passed / duration : 1;
        entry.shadow->effectDistance = base * (sinks ? 1 - progress : progress);
        co_await NextFrame{};
    }
    isUnderWay = false;
}
