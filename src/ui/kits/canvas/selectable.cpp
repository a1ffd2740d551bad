/*
 * Turns touch events and a raycast under the pointer into hover, press and selection flags, from
 * which one state is derived. OnFrame compares that state with the one last shown and starts a
 * fade of the tinted graphics when they differ. Activation applies the tint at once, and
 * deactivation clears the flags.
 */
#include "ui/kits/canvas/selectable.h"

#include "engine/input/input.h"

Color Selectable::ColorBlock::Of(State state) const {
    switch (state) {
        case State::Normal: break;
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Selected: return selectedColor;
        case State::Disabled: return disabledColor;
    }
    return normalColor;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the precedence: a control that is pressed, selected and hovered at once shows
    // as pressed, and a disabled one shows as disabled whatever its flags.
    if (!interactable) return State::Disabled;
    if (isPressed) return State::Pressed;
    if (isSelected) return State::Selected;
    return isHovered ? State::Highlighted : State::Normal;
}

void Selectable::OnCreated() {
    Object().GetOrAdd<BoxCollider>();
    auto& item = Object().GetOrAdd<TouchItem>();
    subscriptions += item.down.Subscribe([this] {
        if (!interactable || !IsRunning()) return;
        isPressed = isSelected = true;
        pointerDown.Raise();
    });
    subscriptions += item.released.Subscribe([this] {
        // A release raises pointerUp only if the press was accepted and has not been cleared by a
        // deactivation since.
        if (std::exchange(isPressed, false)) pointerUp.Raise();
    });
    subscriptions += item.clicked.Subscribe([this] {
        if (interactable && IsRunning()) onClick.Raise();
    });
}

void Selectable::OnFrame() {
    const BoxCollider* hit = Raycast(Input::PointerPosition());
    // A hit on a child's collider counts too, unless a nearer Selectable stands between them.
    const bool isOver = hit && hit->Object().GetInParents<Selectable>() == this;
    if (std::exchange(isHovered, isOver) != isOver) (isOver ? pointerEnter : pointerExit).Raise();
    if (Input::WasPressed() && !isOver) isSelected = false;
    if (CurrentState() != shownState) ShowState(false);
}

void Selectable::ShowState(bool isInstant) {
    shownState = CurrentState();
    if (transition != Transition::ColorTint || !targetGraphic) return;
    // The own colours are taken once, before the first tint. Reading them again later would
    // multiply tints: 0.5 under a tint of 0.8 gives 0.4, and a second time 0.32.
    if (graphics.empty())
        for (Drawable* graphic : GraphicsToTint()) graphics.push_back({graphic, graphic->GetColor()});

    const Color tint = colors.Of(shownState);
    for (auto& [graphic, own, fade] : graphics) {
        if (!graphic) continue;
        const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        // A fade still running towards the previous state would go on writing its colour over the
        // new one.
        fade.Kill();
        if (isInstant)
            graphic->SetColor(color);
        else
            fade = graphic->ColorTo(color, colors.fadeDuration).SetEase(Ease::Linear).IgnoreTimeScale();
    }
}
