// Buttons: `AddButton(panel, {0, -3}, {.caption = "NEXT", .onClick = [&] { handler.OnClickNext(); }})`.
// They make no sound of their own.
#pragma once

#include <optional>

#include "engine/widgets/touch_item.h"
#include "style/pieces.h"

namespace style {

// 48 px in the default window: no control answers to less.
constexpr float kTouchTarget = 1;

// Any size will do; the caption and the corners follow the height.
inline const Vec2 kHeroButton{6.8f, 2.05f};
inline const Vec2 kWideButton{6, 1.55f};
// Two fit side by side in a dialog, at x = -2.05 and 2.05.
inline const Vec2 kHalfButton{3.8f, 1.45f};
inline const Vec2 kSmallButton{2.4f, 1.05f};

// The object itself carries the touch item and is free to be moved and scaled; only its `face` squeezes.
class Button final : public Component {
public:
    // Switched off, it turns grey and ignores presses.
    void SetInteractable(bool isOn);
    bool IsInteractable() const { return item->IsEnabled(); }
    void SetHue(Hue newHue);

    Handle<TouchItem> item;
    // Badges and other extras go under it.
    Handle<SceneObject> face;
    Handle<Sprite> plate;
    // Each is empty unless it was asked for. They can be changed or hidden freely: the rest stays centred.
    Handle<Sprite> icon;
    Handle<Label> caption;
    Handle<SceneObject> priceRoot;
    Handle<Label> price;

    // Paints the plate and what is on it in a hue. Empty for a button without hues.
    std::function<void(Hue)> paint;

private:
    Hue hue = Hue::Green;
};

struct ButtonSpec {
    // Of the object; by default the caption, else the icon.
    std::string name;
    // Shown from left to right: icon, caption, a coin with the price.
    std::string caption;
    std::string icon;
    std::optional<std::string> price;
    Hue hue = Hue::Green;
    Vec2 size = kWideButton;
    Action onClick;
};
Button& AddButton(SceneObject& parent, Place at, ButtonSpec recipe);

struct IconButtonSpec {
    // Of the object; by default the icon.
    std::string name;
    std::string icon;
    // Without a hue it is a disc of dark glass, for use over the scenery.
    std::optional<Hue> hue;
    float diameter = 1.1f;
    Action onClick;
};
Button& AddIconButton(SceneObject& parent, Place at, IconButtonSpec recipe);

// A button without a look: build any picture under its `face`.
Button& AddBareButton(SceneObject& parent, std::string name, Place at, Vec2 size, Action onClick = {});
// Underlined words, for the lesser choice.
Button& AddTextButton(SceneObject& parent, std::string caption, Place at, Action onClick = {},
                      const Type& type = Body().Colored(kSoftInk));

// Makes an object pressable over that size, or the touch target where that is more. It does not squeeze.
TouchItem& MakeTouchable(SceneObject& object, Vec2 size, Action onClick = {});

}  // namespace style
