#pragma once

#include "engine/draw/drawable.h"
#include "engine/widgets/touch_item.h"

// A control that shows its state by tinting a graphic. It answers for the collider of its object, and stays selected
// from a press on it to the next press elsewhere.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    // Tints, which multiply a graphic's own colour.
    struct ColorBlock {
        Color Of(State state) const;

        Color normalColor = Color::White();
        Color highlightedColor = Color::Hex(0xF5F5F5);
        Color pressedColor = Color::Hex(0xC8C8C8);
        Color selectedColor = Color::Hex(0xF5F5F5);
        Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
        float fadeDuration = 0.1f;
    };

    State CurrentState() const;

    Handle<Drawable> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    bool interactable = true;

    Event<> pointerEnter, pointerExit, pointerDown, pointerUp;
    Event<> onClick;

protected:
    void OnCreated() override;
    void OnActivated() override { ShowState(true); }
    void OnDeactivated() override { isHovered = isPressed = isSelected = false; }
    void OnFrame() override;
    // Asked once, when there is a target graphic and the first tint is due.
    virtual std::vector<Drawable*> GraphicsToTint() const { return {targetGraphic.Get()}; }

private:
    struct Tinted {
        Handle<Drawable> graphic;
        Color ownColor;
        Tween fade;
    };

    void ShowState(bool isInstant);

    bool isHovered = false, isPressed = false, isSelected = false;
    State shownState = State::Normal;
    std::vector<Tinted> graphics;
};

// A button whose tint reaches all that is drawn on and under its target graphic.
class ButtonGraphics final : public Selectable {
    std::vector<Drawable*> GraphicsToTint() const override {
        return targetGraphic->Object().GetAllInChildren<Drawable>();
    }
};
