/*
 * Builds the daily reward dialog with its seven cards, claim button and coin counter. AddDay
 * appends one entry to each of the popup's lists, so the cards have to be built in day order for
 * the handler to find them by index. The highlight and the taken mark carry their own animations,
 * which start on activation, so the handler only switches them on and off.
 */
#include "engine/draw/animator.h"
#include "screens/daily/daily_reward_popup_handler.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace style;

namespace {

const Vec2 kDaySize{2.7f, 3.1f};
// The distance between card centres is 0.2 more than the card's size in both directions, which
// leaves an even gap.
const Vec2 kPitch{2.9f, 3.3f};
constexpr float kTopRow = 3.3f;
constexpr int kColumns = 3;
constexpr float kRadius = 0.4f;

// Whenever the object is activated.
void Animate(SceneObject& object, std::function<Tween()> start) {
    Animator& animator = object.Add<Animator>();
    animator.defaultState = "shown";
    animator.Define("shown", std::move(start));
}

SceneObject& AddHighlight(SceneObject& card, Vec2 size) {
    SceneObject& highlight = card.AddChild("today");
    // Three plates are stacked from the largest to the smallest. The orange one is 0.2 wider than
    // the pale one above it and shows as a rim of 0.1 on each side, with the pulsing halo reaching
    // out beyond both.
    Sprite& halo = AddPlate(highlight, {}, size + 0.3f, kGold, kRadius + 0.15f);
    AddPlate(highlight, {}, size + 0.06f, kOrange, kRadius);
    AddPlate(highlight, {}, size - 0.14f, Color::Hex(0xFFE08A), kRadius - 0.1f).bottomTint = Color::Hex(0xFFEEC8);
    AddRays(highlight, {}, 3, kWhite);
    AddTwinkles(highlight, {}, size);
    Animate(highlight, [&halo] {
        // Starting faint on each activation lets the endless pulse swing between 0.15 and full.
        halo.SetAlpha(0.15f);
        return halo.FadeTo(1, 0.7f).SetEase(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
    });
    return highlight;
}

SceneObject& AddTakenMark(SceneObject& card, Vec2 size) {
    SceneObject& mark = card.AddChild("taken");
    AddPlate(mark, {}, size, kMint, kRadius);
    Sprite& stamp = AddIcon(mark, "icon_done", {0, 0.02f}, 1.35f);
    Animate(mark, [&stamp] {
        // The stamp is shrunk first, so it pops in anew each time the mark is activated.
        stamp.SetLocalScale(0);
        return stamp.ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
    });
    return mark;
}

// The heap behind a day's coin grows through the week, and the last day has a chest.
void AddTreasure(SceneObject& card, int day) {
    // Only the last card is wide enough for the chest and the gift at its sides.
    if (day == DailyRewardPopupHandler::DAILY - 1) {
        AddIcon(card, "daily_chest", {-2.55f, 0.05f}, 2.9f);
        AddIcon(card, "icon_gift", {2.6f, 0}, 1.9f).SetLocalRotation(-8);
    }
    // The index is also the number of coins: the first day has none, index 3 uses the first three
    // places, and the last day all six. A longer ladder would need more places in the table.
    for (int coin = day - 1; coin >= 0; --coin) {
        const Vec2 heap[] = {{0.5f, -0.2f},   {-0.5f, -0.2f}, {0.72f, 0.12f},
                             {-0.72f, 0.12f}, {0.42f, 0.36f}, {-0.42f, 0.36f}};
        AddIcon(card, "icon_coin", heap[coin], 0.72f);
    }
}

void AddDay(SceneObject& panel, DailyRewardPopupHandler& popup, int day) {
    const bool isLast = day == DailyRewardPopupHandler::DAILY - 1;
    // The last card spans the whole row of three: 2.7 plus twice 2.9 makes 8.5, within the panel's
    // 9.6.
    const Vec2 size = kDaySize + Vec2(isLast ? 2 * kPitch.x : 0, 0);
    // Cards fill rows from the left. Index 5 is column 2 of row 1, so it lands at x 2.9 and y 0;
    // the last card is centred alone in row 2, at y -3.3.
    const Place at{isLast ? 0 : kPitch.x * (day % kColumns - 1), kTopRow - kPitch.y * (day / kColumns)};
    SceneObject& card = panel.AddChild("day" + std::to_string(day + 1), at);

    AddPlate(card, {}, size, isLast ? kLilac : kMist, kRadius);
    popup.todayObjects.emplace_back(AddHighlight(card, size));
    AddTreasure(card, day);
    popup.coinIcons.emplace_back(AddIcon(card, "coin_1", {}, 1.55f));
    popup.pastObjects.emplace_back(AddTakenMark(card, size));
    popup.dayLabels.emplace_back(AddLabel(card, "", {0, 1.1f}, Heading().Sized(0.44f)));
    popup.priceLabels.emplace_back(AddLabel(card, "", {0, -1.05f}, Title().Sized(0.58f)));
}

}  // namespace

void BuildDailyRewardPopup() {
    auto& popup = AddDialogPopup<DailyRewardPopupHandler>("DailyRewardPopup");
    AddRays(popup.Object(), {0, 0, 1}, 26);
    SceneObject& panel =
        AddPopupDialog(popup, {.title = "DAILY REWARD", .size = {9.6f, 15.2f}, .hue = Hue::Orange}).panel;
    AddLabel(panel, "Come back every day for a bigger gift!", {0, 5.4f}, Note());
    for (int day = 0; day < DailyRewardPopupHandler::DAILY; ++day) AddDay(panel, popup, day);
    // The caption is kept because the handler changes it to "OK" when there is nothing to claim.
    popup.claimLabel =
        AddButton(panel, {0, -6.25f}, {.name = "claim", .caption = "CLAIM", .onClick = [&] { popup.OnClosePopup(); }})
            .caption;
    popup.coinCounter = AddPopupCoins(popup);
}
