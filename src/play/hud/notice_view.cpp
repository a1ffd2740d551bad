/*
 * Fills a sliding notice with a card, an icon, a text and a button, then gives it the heights
 * between which it slides.
 */
#include "play/hud/extreme_level_notice.h"
#include "style/kit.h"

void BuildNotice(SlidingNotice& notice, NoticeSpec recipe) {
    SceneObject& card = style::AddCard(notice.Object(), {0, 0, -20}, {10.4f, 1.7f}).Object();
    style::AddIcon(card, recipe.icon, {-4.3f, 0}, 1.1f);
    style::AddLabel(card, std::move(recipe.text), {-3.5f, 0}, style::Body().Left().Fitted(5.8f));
    style::AddButton(card, {3.7f, 0},
                     {.name = std::move(recipe.buttonName),
                      .caption = "Play",
                      .hue = recipe.hue,
                      .size = style::kSmallButton,
                      .onClick = std::move(recipe.onPlay)});

    // Init moves and hides the root, so the root and fromY must be set before it runs. Shown, the
    // card hangs 2.55 units lower than hidden, from 1.5 down to -1.05.
    notice.root = card;
    notice.fromY = 1.5f;
    notice.toY = -1.05f;
    notice.Init();
}

ExtremeLevelNotice& AddExtremeLevelNotice(SceneObject& screen, Action onPlay) {
    auto& notice = style::AddAnchor(screen, Pivot::Top).AddChild("ExtremeLevelNotice").Add<ExtremeLevelNotice>();
    BuildNotice(notice,
                {"icon_crown", "Ready for Extreme levels?", "extreme", style::Hue::Burgundy, std::move(onPlay)});
    return notice;
}
