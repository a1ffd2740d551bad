/*
 * Assembles the frames around a screen's or popup's contents and returns their parts for the
 * caller to fill. Parts are added from back to front, because later ones are drawn on top and hit
 * first. What depends on the window's width is placed by a FrameLayout callback in AddTopBar,
 * which shares its measure of the coin counter with TopBarTitleRoom.
 */
#include "style/frames.h"

namespace style {
namespace {

constexpr float kDialogPadding = 0.6f;
constexpr float kDialogHeaderHeight = 1.7f;
constexpr float kBarLine = -0.98f;
constexpr float kBarMargin = 0.38f;
constexpr float kTitleRoom = 4.6f;

// The right end of the room on the bar between its button and its coin counter.
float CoinCounterEdge(Rect frame) { return frame.Width() / 2 - kBarMargin - kCoinPlateSize.x; }

}  // namespace

float TopBarTitleRoom(Rect frame) {
    const Rect design = Rect::Around({}, Camera::kDesignSize);
    const float gap = CoinCounterEdge(design) - kTitleRoom / 2;
    // A window too narrow for the design's width shows a taller view, and so everything smaller.
    const float scale = frame.Height() / design.Height();
    // The title is centred, so what is lost on one side counts twice. A frame of 11.25 x 25 has a
    // scale of 1.25 and the room shrinks by half of `gap`; a wider frame of the design's height
    // stays at 4.6.
    return std::min(kTitleRoom, 2 * (CoinCounterEdge(frame) - gap * scale));
}

SceneObject& AddAnchor(SceneObject& parent, Vec2 point, Vec2 offset) {
    return parent.AddChild("anchor").Add<Anchor>(point, offset).Object();
}

Veil& AddDim(SceneObject& parent, Action onClick) {
    SceneObject& dim = parent.AddChild("dim", {0, 0, 5});
    const Vec2 beyondAnyWindow(200);
    // Either branch leaves a collider, so presses stop here even when there is nothing to call.
    if (onClick)
        MakeTouchable(dim, beyondAnyWindow, std::move(onClick));
    else
        dim.Add<BoxCollider>(beyondAnyWindow);
    return dim.Add<Veil>(kDim);
}

Dialog AddDialog(SceneObject& parent, DialogSpec recipe) {
    if (recipe.dims) AddDim(parent);
    Card& card = AddCard(parent, {}, recipe.size);
    card.Object().SetName("panel");
    Dialog dialog{.panel = card.Object(), .body = Rect::Around({}, recipe.size).Grown(-kDialogPadding), .card = card};

    if (!recipe.title.empty()) {
        dialog.title = AddHeader(card, std::move(recipe.title), recipe.hue, kDialogHeaderHeight).title;
        // Only the top edge moves, by 1.7 - 0.15 = 1.55.
        dialog.body.max.y -= kDialogHeaderHeight - 0.15f;
    }
    dialog.trims = AddTrims(dialog.panel, recipe.size);
    if (recipe.onClose)
        dialog.close = AddIconButton(
            dialog.panel, recipe.size / 2.f - 0.3f,
            {.name = "close", .icon = "icon_close", .hue = Hue::Paper, .onClick = std::move(recipe.onClose)});
    return dialog;
}

TopBar AddTopBar(SceneObject& parent, TopBarSpec recipe) {
    // The bar is a child of the anchor, so it can be slid by its own local y while the anchor
    // holds the frame's edge.
    SceneObject& root = AddAnchor(parent, Pivot::Top).AddChild("topBar");
    TopBar bar{
        .root = root,
        .title = AddLabel(root, std::move(recipe.title), {0, kBarLine}, Title().Sized(0.6f).Light().Fitted(kTitleRoom)),
        .coinSlot = root.AddChild("coinSlot", {0, kBarLine})};
    if (!recipe.icon.empty())
        bar.button =
            AddIconButton(root, {0, kBarLine},
                          {.name = recipe.buttonName, .icon = recipe.icon, .onClick = std::move(recipe.onClick)});

    // Must follow the button's creation, as the handle is copied here; without an icon it stays
    // empty and is skipped. Handles are captured because `bar` itself is a local.
    root.Add<FrameLayout>([button = bar.button, coinSlot = Handle(bar.coinSlot)](Rect frame) {
        const float edge = frame.Width() / 2 - kBarMargin;
        if (button) button->SetLocalX(button->plate->Size().x / 2 - edge);
        coinSlot->SetLocalX(CoinCounterEdge(frame) + kCoinPlateSize.x / 2);
    });
    return bar;
}

}  // namespace style
