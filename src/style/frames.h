// The frames that screens and popups share: the dim, the dialog and the top bar.
#pragma once

#include "engine/draw/veil.h"
#include "engine/widgets/anchors.h"
#include "style/buttons.h"
#include "style/theme.h"

namespace style {

// Keep controls below the top bar and above the banner.
constexpr float kTopBarHeight = 1.9f;
constexpr float kBannerHeight = 1.25f;

// An empty object held at a point of the frame, whatever the window's shape: `AddAnchor(root, Pivot::Bottom, {0, 3})`.
SceneObject& AddAnchor(SceneObject& parent, Vec2 point, Vec2 offset = {});

// Darkens the whole view and swallows presses. It lies 5 behind its parent.
Veil& AddDim(SceneObject& parent, Action onClick = {});

struct DialogSpec {
    // Without a title there is no header.
    std::string title;
    // At most 10.4 x 17.
    Vec2 size{9.2f, 9};
    Hue hue = Hue::Blue;
    // With it, a close button named "close" sits on the corner.
    Action onClose;
    bool dims = true;
};
struct Dialog {
    // Centred on the parent, and named "panel". Contents go under it, within `body`.
    SceneObject& panel;
    Rect body;
    Card& card;
    Handle<Label> title;
    Handle<Button> close;
    Trims trims;
};
Dialog AddDialog(SceneObject& parent, DialogSpec recipe);

struct TopBarSpec {
    std::string title;
    // The round button on the left; none without an icon.
    std::string icon = "icon_back";
    std::string buttonName = "back";
    Action onClick;
};
struct TopBar {
    // Rests at local y 0 on the frame's top edge, and is out of view at 1.8.
    SceneObject& root;
    Label& title;
    Handle<Button> button;
    // An empty object on the right, where the coin counter is centred.
    SceneObject& coinSlot;
};
TopBar AddTopBar(SceneObject& parent, TopBarSpec recipe);

// The width that a bar's title may fill in that frame: what it has at the design's size, less what keeps it as far from
// the coin counter on screen as in a window of the design's shape and the same height.
float TopBarTitleRoom(Rect frame);

}  // namespace style
