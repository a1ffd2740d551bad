/*
 * Builds the engine's widgets from plates, pills, discs, icons and labels, and returns the widget
 * component. Toggles share one path: AddToggle makes the pressable root, then SetLooks hands it
 * two pictures built beneath that root. Text fields and drop-downs share the white box of AddField
 * and the lettering of AddFieldText. Scroll lists get their geometry from SetListArea, which works
 * everything out from the area it is given and so can be called again when that changes.
 */
#include "style/controls.h"

#include "engine/scene/clip.h"

namespace style {
namespace {

const Vec2 kSwitchSize{1.6f, 0.86f};
constexpr float kFieldPadding = 0.3f;

// `onClick` goes to `flipped` rather than `changed`, so setting the toggle from code does not run
// it.
Toggle& AddToggle(SceneObject& parent, std::string name, Place at, Vec2 size, Action onClick) {
    SceneObject& root = parent.AddChild(std::move(name), at);
    MakeTouchable(root, size);
    Toggle& toggle = root.Add<Toggle>();
    toggle.flipped.Subscribe(toggle, std::move(onClick));
    return toggle;
}

// The on look is hidden because a toggle starts off; the off look stays as it was built.
void SetLooks(Toggle& toggle, SceneObject& on, SceneObject& off) {
    toggle.onLook = on;
    toggle.offLook = off;
    on.SetActive(false);
}

SceneObject& AddSwitchLook(SceneObject& parent, Place at, bool isOn) {
    SceneObject& track = AddPill(parent, at, kSwitchSize, isOn ? kGreen : Color::Hex(0xB7BFD2)).Object();
    // The knob sits (1.6 - 0.86) / 2 = 0.37 off centre. Its 0.34 radius then leaves 0.09 to the
    // track's end, the same as above and below it.
    const float x = (kSwitchSize.x - kSwitchSize.y) / 2 * (isOn ? 1 : -1);
    AddDisc(track, {x, -0.03f}, 0.7f, kNight.WithAlpha(0.2f));
    AddDisc(track, {x, 0}, 0.68f);
    if (isOn) AddIcon(track, "icon_check", {-x, 0}, 0.38f);
    return track;
}

void AddSwitchLooks(Toggle& toggle, Place at) {
    SetLooks(toggle, AddSwitchLook(toggle.Object(), at, true), AddSwitchLook(toggle.Object(), at, false));
}

// A white box with a thin rim.
SceneObject& AddWell(SceneObject& parent, Vec2 size, Color rim = kLine) {
    SceneObject& well = AddPlate(parent, {}, size, rim, 0.24f).Object();
    // Being 0.12 smaller leaves a rim of 0.06 on each side; the last argument drops by the same
    // 0.06.
    AddPlate(well, {}, size - 0.12f, kWhite, 0.18f);
    return well;
}

SceneObject& AddField(SceneObject& parent, std::string name, Place at, Vec2 size) {
    SceneObject& root = parent.AddChild(std::move(name), at);
    MakeTouchable(root, size);
    AddWell(root, size);
    return root;
}

Label& AddFieldText(SceneObject& field, std::string text, Vec2 size, float reserved, Color color) {
    Type type = Body().Sized(std::clamp(size.y * 0.5f, kSmallestText, Body().size)).Colored(color).Left();
    // Typed text and options are shown letter for letter, not read as markup.
    type.isRich = false;
    // For a drop-down 6 wide with 0.5 reserved, the room is 6 - 0.6 - 0.5 = 4.9. The text runs
    // from -2.7 to 2.2 at most, short of the arrow, whose left edge is at 2.34.
    const float room = size.x - 2 * kFieldPadding - reserved;
    return AddLabel(field, std::move(text), {kFieldPadding - size.x / 2, 0}, type.Fitted(room));
}

}  // namespace

Toggle& AddSwitch(SceneObject& parent, std::string name, Place at, Action onClick) {
    Toggle& toggle = AddToggle(parent, std::move(name), at, kSwitchSize, std::move(onClick));
    AddSwitchLooks(toggle, {});
    return toggle;
}

Toggle& AddSwitchRow(SceneObject& parent, std::string caption, std::string_view glyph, Place at, float width,
                     Action onClick) {
    const Vec2 size{width, 1.3f};
    // The caption is copied here for the object's name, since the label below takes the string
    // itself.
    Toggle& toggle = AddToggle(parent, caption, at, size, std::move(onClick));
    SceneObject& row = toggle.Object();
    AddPlate(row, {}, size);
    AddIcon(row, glyph, {0.7f - width / 2, 0}, 0.68f, kBlue);
    // The text starts 1.35 from the left edge and the switch takes 0.3 + 1.6 = 1.9 on the right.
    // Taking 3.5 off the width therefore leaves a gap of 0.25 between them.
    AddLabel(row, std::move(caption), {1.35f - width / 2, 0}, Heading().Sized(0.5f).Left().Fitted(width - 3.5f));
    AddSwitchLooks(toggle, {(width - kSwitchSize.x) / 2 - 0.3f, 0});
    return toggle;
}

Toggle& AddCheckbox(SceneObject& parent, std::string name, Place at, std::string caption, Action onClick) {
    const Vec2 size(0.76f);
    Toggle& toggle = AddToggle(parent, std::move(name), at, size, std::move(onClick));
    SceneObject& root = toggle.Object();
    SceneObject& ticked = AddPlate(root, {}, size, kGreen, 0.24f).Object();
    AddIcon(ticked, "icon_check", {}, 0.52f);
    SetLooks(toggle, ticked, AddWell(root, size, kFaintInk));
    if (caption.empty()) return toggle;

    const float reach = AddLabel(root, std::move(caption), {0.65f, 0}, Body().Left()).RenderedWidth() + 0.3f;
    // The box grows to the right only: shifting the centre by half of what the width gains keeps
    // the left edge in place. A caption 3 wide gives a reach of 3.3, so a box 1 wide becomes 4.3
    // wide, from -0.5 to 3.8.
    BoxCollider& box = *root.Get<BoxCollider>();
    box.size.x += reach;
    box.center.x += reach / 2;
    return toggle;
}

Slider& AddSlider(SceneObject& parent, std::string name, Place at, float length, float min, float max) {
    SceneObject& root = parent.AddChild(std::move(name), at);
    // The extra 0.8 is the thumb's width, so the thumb can still be grabbed at either end. The
    // height of 0 leaves it to the touch target.
    MakeTouchable(root, {length + 0.8f, 0});
    AddPill(root, {}, {length, 0.26f}, kLine);
    Slider& slider = root.Add<Slider>();
    slider.min = min;
    slider.max = max;
    slider.length = length;
    slider.fill = AddPill(root, {-length / 2, 0}, {length, 0.26f}, kBlue);
    slider.fill->pivot = Pivot::Left;
    slider.thumb = AddSprite(root, HueSprite("btn", Hue::Blue, "_round"), {}, Vec2(0.8f)).Object();
    // Comes last, when the range, the length, the fill and the thumb are all set.
    slider.SetValueSilently(min);
    return slider;
}

TextField& AddTextField(SceneObject& parent, std::string name, Place at, Vec2 size, std::string placeholder) {
    SceneObject& root = AddField(parent, std::move(name), at, size);
    TextField& field = root.Add<TextField>();
    field.placeholder = AddFieldText(root, std::move(placeholder), size, 0, kFaintInk);
    field.label = AddFieldText(root, "", size, 0, kInk);
    return field;
}

DropDown& AddDropDown(SceneObject& parent, std::string name, Place at, Vec2 size, std::vector<std::string> options) {
    SceneObject& root = AddField(parent, std::move(name), at, size);
    AddIcon(root, "icon_down", {size.x / 2 - 0.45f, 0}, 0.42f, kSoftInk);
    DropDown& dropDown = root.Add<DropDown>();
    dropDown.caption = AddFieldText(root, "", size, 0.5f, kInk);
    dropDown.listSprite = "round_20";
    dropDown.listColor = kMist;
    dropDown.rowSize = {size.x, kTouchTarget};
    dropDown.SetOptions(std::move(options));
    // The port is looked up each time the list opens, so it may be filled after the drop-down is
    // built. AddScrollList looks just once, when it makes the list.
    dropDown.opened.Subscribe(dropDown, [](ScrollArea& list) {
        if (addScrollbar) addScrollbar(list);
    });
    return dropDown;
}

ScrollArea& AddScrollList(SceneObject& parent, std::string name, Rect area, ScrollArea::Axis axis) {
    SceneObject& root = parent.AddChild(std::move(name));
    root.Add<Clip>();
    root.Add<BoxCollider>();
    ScrollArea& list = root.Add<ScrollArea>(axis);
    list.content = root.AddChild("content");
    // The Clip and the BoxCollider must be on the object by now, as SetListArea uses both without
    // a check.
    SetListArea(list, area);
    if (axis == ScrollArea::Axis::Vertical && addScrollbar) addScrollbar(list);
    return list;
}

void SetListArea(ScrollArea& list, Rect area) {
    const bool isVertical = list.axis == ScrollArea::Axis::Vertical;
    // A vertical area from (-4, -6) to (4, 2) puts the list at (0, 2). In its own coordinates the
    // area then runs from (-4, -8) to (4, 0), so content starts at 0 and goes down.
    const Vec2 origin = area.min + area.Size() * (isVertical ? Pivot::Top : Pivot::Left);
    const Rect local{area.min - origin, area.max - origin};
    list.SetLocalPosition({origin.x, origin.y, list.LocalPosition().z});
    list.Object().Get<Clip>()->area = local;
    BoxCollider& box = *list.Object().Get<BoxCollider>();
    box.size = local.Size();
    box.center = local.Center();
    list.SetVisibleLength(isVertical ? area.Height() : area.Width());
}

}  // namespace style
