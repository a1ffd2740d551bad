#pragma once

#include "engine/widgets/touch_item.h"

// Tints the sprite, label and plane shapes of an object while a button is pressed.
class ColorButton final : public Component {
public:
    // Takes the target's present colour as the one to go back to.
    void SetOriginalColor();

    Handle<TouchItem> button;
    Handle<SceneObject> targetObject;
    Color downColor, upColor, originalColor;
    // A release goes back to the colour it began with instead of the up colour.
    bool upColorOriginal = false;
    // Every press draws a new down colour.
    bool randomColor = false;

private:
    struct Tintable {
        std::function<void(Color&)> read;
        std::function<void(Color)> write;
    };

    void OnCreated() override;
    void OnFirstFrame() override { SetOriginalColor(); }
    template <class... Kinds>
    void FindTargets();
    void DrawDownColor();
    void Tint(Color color);

    std::vector<Tintable> targets;
};
