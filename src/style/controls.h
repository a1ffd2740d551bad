// The engine's widgets in the game's look, made to lie on paper. `name` names the object.
#pragma once

#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "style/buttons.h"

namespace style {

// Toggles start off. `onClick` hears the player's clicks only; `changed` also hears SetOn.
Toggle& AddSwitch(SceneObject& parent, std::string name, Place at, Action onClick = {});
// A line of a settings list, 1.3 high: a glyph, a caption that also names the object, and a switch.
Toggle& AddSwitchRow(SceneObject& parent, std::string caption, std::string_view glyph, Place at, float width,
                     Action onClick = {});
// The box is at `at`. The caption runs to its right and answers to clicks too.
Toggle& AddCheckbox(SceneObject& parent, std::string name, Place at, std::string caption = {}, Action onClick = {});

Slider& AddSlider(SceneObject& parent, std::string name, Place at, float length, float min = 0, float max = 1);
TextField& AddTextField(SceneObject& parent, std::string name, Place at, Vec2 size, std::string placeholder = {});
DropDown& AddDropDown(SceneObject& parent, std::string name, Place at, Vec2 size,
                      std::vector<std::string> options = {});

// Port: gives a vertical list its scrollbar. AddScrollList calls it, and so does an open drop-down list.
inline std::function<void(ScrollArea&)> addScrollbar;

// A clipped list over an area of the parent. Items go under its `content`, whose origin is the middle of the area's
// top edge (of its left edge for a horizontal list); then call SetContentLength. A vertical one has a scrollbar.
ScrollArea& AddScrollList(SceneObject& parent, std::string name, Rect area,
                          ScrollArea::Axis axis = ScrollArea::Axis::Vertical);
// For a list that follows the window, from a FrameLayout.
void SetListArea(ScrollArea& list, Rect area);

}  // namespace style
