#include "style/buttons.h"

#include "style/button_tween.h"
#include "style/row.h"

namespace style {
namespace {

// The two drawings of a button, with the heights at which they were drawn.
struct PlateArt {
    std::string_view suffix;
    float height;
};
constexpr PlateArt kLargePlate{"", 1.625f};
constexpr PlateArt kSmallPlate{"_small", 1.0625f};

// Contents are centred on the plate's top, which its lip lifts by this share of the height.
constexpr float kLipLift = 0.04f;

// Glyphs are plain white: they take the colour of the caption and are set smaller than coloured icons.
bool IsGlyph(std::string_view icon) {
    static constexpr std::string_view glyphs[] = {
        "icon_alert",  "icon_back",  "icon_bell",  "icon_check", "icon_clock",   "icon_close",
        "icon_copy",   "icon_down",  "icon_gear",  "icon_help",  "icon_home",    "icon_info",
        "icon_levels", "icon_mail",  "icon_minus", "icon_music", "icon_next",    "icon_padlock",
        "icon_pause",  "icon_play",  "icon_plus",  "icon_rate",  "icon_refresh", "icon_shield",
        "icon_sound",  "icon_trash", "icon_tree",  "icon_up",    "icon_user"};
    return std::ranges::find(glyphs, icon) != std::end(glyphs);
}

void PaintContents(const Button& button, Hue hue) {
    if (button.icon) button.icon->SetColor(IsGlyph(button.icon->SpriteName()) ? InkOn(hue) : kWhite);
    for (const auto& label : {button.caption, button.price})
        if (label) label->SetStyle(Type{label->Style()}.On(hue));
}

void GiveHues(Button& button, std::string_view plateSuffix, Hue hue) {
    button.paint = [&button, plateSuffix](Hue shown) {
        button.plate->SetSprite(HueSprite("btn", shown, plateSuffix));
        PaintContents(button, shown);
    };
    button.SetHue(hue);
}

void AddContents(Button& button, const ButtonSpec& spec) {
    const float height = spec.size.y;
    const float textSize = std::clamp(height * 0.41f, kSmallestText, 0.9f);
    const Type type = Heading().Sized(textSize);
    SceneObject& row = AddRow(*button.face, {0, height * kLipLift}, textSize * 0.35f, spec.size.x - height * 0.38f);
    if (!spec.icon.empty()) button.icon = AddIcon(row, spec.icon, {}, height * (IsGlyph(spec.icon) ? 0.48f : 0.62f));
    if (!spec.caption.empty()) button.caption = AddLabel(row, spec.caption, {}, type);
    if (spec.price) {
        const Price price = AddPrice(row, {}, *spec.price, type.Sized(std::max(kSmallestText, textSize * 0.88f)));
        button.priceRoot = price.root;
        button.price = price.amount;
    }
}

}  // namespace

void Button::SetInteractable(bool isOn) {
    item->SetEnabled(isOn);
    if (paint)
        SetHue(hue);
    else
        face->SetOpacity(isOn ? 1 : 0.45f);
}

void Button::SetHue(Hue newHue) {
    hue = newHue;
    if (paint) paint(IsInteractable() ? hue : Hue::Grey);
}

Button& AddButton(SceneObject& parent, Place at, ButtonSpec spec) {
    const std::string& name = !spec.name.empty() ? spec.name : !spec.caption.empty() ? spec.caption : spec.icon;
    Button& button = AddBareButton(parent, name, at, spec.size, std::move(spec.onClick));

    const PlateArt art = spec.size.y >= 1.3f ? kLargePlate : kSmallPlate;
    button.plate = AddSprite(*button.face, HueSprite("btn", spec.hue, art.suffix), {}, spec.size);
    button.plate->borderScale = std::min(std::min(spec.size.x, spec.size.y) / art.height, 1.2f);
    AddContents(button, spec);
    GiveHues(button, art.suffix, spec.hue);
    return button;
}

Button& AddIconButton(SceneObject& parent, Place at, IconButtonSpec spec) {
    const Vec2 size(spec.diameter);
    Button& button =
        AddBareButton(parent, spec.name.empty() ? spec.icon : spec.name, at, size, std::move(spec.onClick));
    button.plate = spec.hue ? AddSprite(*button.face, HueSprite("btn", *spec.hue, "_round"), {}, size)
                            : AddDisc(*button.face, {}, spec.diameter, kGlass);
    const float lift = spec.hue ? spec.diameter * kLipLift : 0;
    button.icon = AddIcon(*button.face, spec.icon, {0, lift}, spec.diameter * (IsGlyph(spec.icon) ? 0.56f : 0.66f));
    if (spec.hue) GiveHues(button, "_round", *spec.hue);
    return button;
}

Button& AddBareButton(SceneObject& parent, std::string name, Place at, Vec2 size, Action onClick) {
    SceneObject& root = parent.AddChild(std::move(name), at);
    Button& button = root.Add<Button>();
    button.item = MakeTouchable(root, size, std::move(onClick));
    button.face = root.AddChild("face");
    button.face->Add<ButtonTween>();
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string caption, Place at, Action onClick, const Type& type) {
    Button& button = AddBareButton(parent, caption, at, {}, std::move(onClick));
    button.caption = AddLabel(*button.face, "<u>" + caption + "</u>", {}, type);
    const Rect words = button.caption->LocalBounds().Grown(0.2f);
    BoxCollider& box = *button.Object().Get<BoxCollider>();
    box.size = glm::max(box.size, words.Size());
    box.center = words.Center();
    return button;
}

TouchItem& MakeTouchable(SceneObject& object, Vec2 size, Action onClick) {
    TouchItem& item = TouchItem::AddTo(object, glm::max(size, Vec2(kTouchTarget)));
    item.clicked.Subscribe(item, std::move(onClick));
    return item;
}

}  // namespace style
