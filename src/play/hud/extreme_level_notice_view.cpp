/*
 * Builds the card that offers the extreme levels and hands its slide positions to the notice.
 */
#include "play/hud/extreme_level_notice.h"
#include "style/kit.h"

ExtremeLevelNotice& AddExtremeLevelNotice(SceneObject& screen, Action onPlay) {
    auto& notice = style::AddAnchor(screen, Pivot::Top).AddChild("ExtremeLevelNotice").Add<ExtremeLevelNotice>();
    SceneObject& card = style::AddCard(notice.Object(), {0, 0, -20}, {10.4f, 1.7f}).Object();
    style::AddIcon(card, "icon_crown", {-4.3f, 0}, 1.1f);
    style::AddLabel(card, "Ready for Extreme levels?", {-3.5f, 0}, style::Body().Left().Fitted(5.8f));
    style::AddButton(card, {3.7f, 0},
                     {.name = "extreme",
                      .caption = "Play",
                      .hue = style::Hue::Burgundy,
                      .size = style::kSmallButton,
                      .onClick = std::move(onPlay)});

    // Init reads root and fromY, so they are set first. The card is 1.7 high: at 1.5 its lower
    // edge is 0.65 above the anchor, out of view, and at -1.05 its upper edge is 0.2 below.
    notice.root = card;
    notice.fromY = 1.5f;
    notice.toY = -1.05f;
    notice.Init();
    return notice;
}
