// The game's kinds of text: `AddLabel(card, "Hello", {0, 1}, Body().Left().Wrapped(7))`.
#pragma once

#include "engine/draw/label.h"
#include "style/palette.h"

namespace style {

// 16 px in the default window: nothing is set smaller.
constexpr float kSmallestText = 0.34f;

// A text style that is varied by chaining. Text is centred on its place unless told otherwise.
struct Type : TextStyle {
    Type Sized(float em) const;
    Type Colored(Color newColor) const;
    Type Left() const;
    Type Right() const;
    // Hangs down from its place.
    Type Top() const;
    Type Wrapped(float width) const;
    // Shrinks to fit; 0 sets no limit on that axis.
    Type Fitted(float width, float height = 0) const;
    // White with a soft shadow, to lie on the scenery or the dim.
    Type Light() const;
    // As written on a button or header of that hue.
    Type On(Hue hue) const;
};

Type Cheer();    // 1.25, black weight, gold with a lip: "Level Clear!"
Type Title();    // 0.72, black weight, ink
Type Heading();  // 0.54, extra bold, ink: names of rows, numbers, captions
Type Body();     // 0.46, bold, ink: running text
Type Note();     // 0.36, bold, soft ink: secondary lines

// The object is named "label".
Label& AddLabel(SceneObject& parent, std::string text, Place at = {}, const TextStyle& type = Body());

}  // namespace style
