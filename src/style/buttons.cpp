/*
 * Builds buttons as a touchable root with a "face" child that holds whatever is drawn.
 * AddBareButton makes this frame, and the other builders add plates, icons and labels to it.
 * Buttons with a hue get a `paint` function, which SetHue calls to recolour plate and contents
 * together; the rest are only dimmed when disabled.
 */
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
    // An icon missing from this list counts as coloured: it is drawn larger and does not follow
    // the caption's colour.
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
    // Either label may be null, as captions and prices are optional.
    for (const auto& label : {button.caption, button.price})
        if (label) label->SetStyle(Type{label->Style()}.On(hue));
}

void GiveHues(Button& button, std::string_view plateSuffix, Hue hue) {
    // The suffix is kept as a view, so it must refer to text that outlives the button, as the
    // literals passed here do.
    button.paint = [&button, plateSuffix](Hue shown) {
        button.plate->SetSprite(HueSprite("btn", shown, plateSuffix));
        PaintContents(button, shown);
    };
    // Paints at once, so the plate and contents must already be there.
    button.SetHue(hue);
}

void AddContents(Button& button, const ButtonSpec& recipe) {
    const float height = recipe.size.y;
    // Text grows with the plate up to a limit: a height of 2 gives 0.82, while 3 would give 1.23
    // and is cut to 0.9.
    const float textSize = std::clamp(height * 0.41f, kSmallestText, 0.9f);
    const Type type = Heading().Sized(textSize);
    // The last argument is the plate's width less 0.38 of its height, so a 4 by 1 button passes
    // 3.62.
    SceneObject& row = AddRow(*button.face, {0, height * kLipLift}, textSize * 0.35f, recipe.size.x - height * 0.38f);
    if (!recipe.icon.empty())
        button.icon = AddIcon(row, recipe.icon, {}, height * (IsGlyph(recipe.icon) ? 0.48f : 0.62f));
    if (!recipe.caption.empty()) button.caption = AddLabel(row, recipe.caption, {}, type);
    if (recipe.price) {
        // A price is set at 0.88 of the caption's size, but never below the smallest text.
        const Price price = AddPrice(row, {}, *recipe.price, type.Sized(std::max(kSmallestText, textSize * 0.88f)));
        button.priceRoot = price.root;
        button.price = price.amount;
    }
}

}  // namespace

void Button::SetInteractable(bool isOn) {
    // Switched first, because SetHue then asks IsInteractable whether to show the hue or grey.
    item->SetEnabled(isOn);
    if (paint)
        SetHue(hue);
    else
        face->SetOpacity(isOn ? 1 : 0.45f);
}

void Button::SetHue(Hue newHue) {
    // Remembered even while the button is disabled, so enabling it brings this hue back.
    hue = newHue;
    if (paint) paint(IsInteractable() ? hue : Hue::Grey);
}

Button& AddButton(SceneObject& parent, Place at, ButtonSpec recipe) {
    // The first of name, caption and icon that is not empty names the object.
    const std::string& name = !recipe.name.empty()      ? recipe.name
                              : !recipe.caption.empty() ? recipe.caption
                                                        : recipe.icon;
    Button& button = AddBareButton(parent, name, at, recipe.size, std::move(recipe.onClick));

    const PlateArt art = recipe.size.y >= 1.3f ? kLargePlate : kSmallPlate;
    button.plate = AddSprite(*button.face, HueSprite("btn", recipe.hue, art.suffix), {}, recipe.size);
    // The shorter side sets the border's scale: 4 by 1.3 on the large plate gives 1.3 / 1.625 =
    // 0.8, and anything above 1.2 is capped.
    button.plate->borderScale = std::min(std::min(recipe.size.x, recipe.size.y) / art.height, 1.2f);
    AddContents(button, recipe);
    GiveHues(button, art.suffix, recipe.hue);
    return button;
}

Button& AddIconButton(SceneObject& parent, Place at, IconButtonSpec recipe) {
    const Vec2 size(recipe.diameter);
    Button& button =
        AddBareButton(parent, recipe.name.empty() ? recipe.icon : recipe.name, at, size, std::move(recipe.onClick));
    button.plate = recipe.hue ? AddSprite(*button.face, HueSprite("btn", *recipe.hue, "_round"), {}, size)
                              : AddDisc(*button.face, {}, recipe.diameter, kGlass);
    // The plain disc has no lip, so its icon stays centred. A hued plate of diameter 2 lifts it by
    // 0.08.
    const float lift = recipe.hue ? recipe.diameter * kLipLift : 0;
    button.icon =
        AddIcon(*button.face, recipe.icon, {0, lift}, recipe.diameter * (IsGlyph(recipe.icon) ? 0.56f : 0.66f));
    if (recipe.hue) GiveHues(button, "_round", *recipe.hue);
    return button;
}

Button& AddBareButton(SceneObject& parent, std::string name, Place at, Vec2 size, Action onClick) {
    SceneObject& root = parent.AddChild(std::move(name), at);
    Button& button = root.Add<Button>();
    // Must come before the ButtonTween is added, which looks for its touch item when created.
    button.item = MakeTouchable(root, size, std::move(onClick));
    button.face = root.AddChild("face");
    // The tween sits on the face, not the root, so the touch area keeps its size while the drawing
    // shrinks.
    button.face->Add<ButtonTween>();
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string caption, Place at, Action onClick, const Type& type) {
    // The empty size gives a box of the minimum touch size, which is widened below once the
    // label's bounds are known.
    Button& button = AddBareButton(parent, caption, at, {}, std::move(onClick));
    button.caption = AddLabel(*button.face, "<u>" + caption + "</u>", {}, type);
    const Rect words = button.caption->LocalBounds().Grown(0.2f);
    BoxCollider& box = *button.Object().Get<BoxCollider>();
    // Taken per axis, so a short caption never shrinks the box below the minimum.
    box.size = glm::max(box.size, words.Size());
    box.center = words.Center();
    return button;
}

TouchItem& MakeTouchable(SceneObject& object, Vec2 size, Action onClick) {
    // Small buttons get a touch area larger than their drawing; each axis is raised to
    // kTouchTarget on its own.
    TouchItem& item = TouchItem::AddTo(object, glm::max(size, Vec2(kTouchTarget)));
    item.clicked.Subscribe(item, std::move(onClick));
    return item;
}

}  // namespace style
