/*
 * Makes text styles by copying: each step of a chain takes the style by value, changes a field or
 * a few, and returns the copy, so a shared style is never altered. Later steps win over earlier
 * ones. Light and On set both colour and shadow, so a Colored before them is lost, while one after
 * them keeps their shadow.
 */
#include "style/text.h"

namespace style {
namespace {

template <class Field>
Type With(Type type, Field TextStyle::*field, Field value) {
    type.*field = value;
    return type;
}

Type Shadowed(Type type, Color color, float drop) {
    type.shadowColor = color;
    // A positive drop moves the shadow down.
    type.shadowOffset = {0, -drop};
    return type;
}

}  // namespace

Type Type::Sized(float em) const { return With(*this, &TextStyle::size, em); }
Type Type::Colored(Color newColor) const { return With(*this, &TextStyle::color, newColor); }
Type Type::Left() const { return With(*this, &TextStyle::align, TextAlign::Left); }
Type Type::Right() const { return With(*this, &TextStyle::align, TextAlign::Right); }
Type Type::Top() const { return With(*this, &TextStyle::baseline, TextBaseline::Top); }
Type Type::Wrapped(float width) const { return With(*this, &TextStyle::wrapWidth, width); }
Type Type::Fitted(float width, float height) const { return With(*this, &TextStyle::fitWithin, Vec2(width, height)); }
Type Type::Light() const { return Shadowed(Colored(kWhite), kNight.WithAlpha(0.45f), 0.06f); }

Type Type::On(Hue hue) const {
    // Ink on paper gets a clear shadow, which also removes one set earlier in the chain.
    return Shadowed(Colored(InkOn(hue)), hue == Hue::Paper ? Color::Clear() : ShadeOf(hue), 0.07f);
}

Type Cheer() { return Shadowed(Title().Sized(1.25f).Colored(kGold), ShadeOf(Hue::Orange), 0.09f); }
Type Title() { return {{.font = "black", .size = 0.72f, .color = kInk}}; }
Type Heading() { return {{.font = "extra-bold", .size = 0.54f, .color = kInk}}; }
Type Body() { return {{.font = "bold", .size = 0.46f, .color = kInk, .lineHeight = 1.4f}}; }
Type Note() { return Body().Sized(0.36f).Colored(kSoftInk); }

Label& AddLabel(SceneObject& parent, std::string text, Place at, const TextStyle& type) {
    return parent.AddChild("label", at).Add<Label>(std::move(text), type);
}

}  // namespace style
