/*
 * Assembles the bonus clear popup: the medal with its light and reward plate, the confetti, the
 * title and the buttons, each stored in the handler's fields for its animations.
 */
#include "play/board/play_layout.h"
#include "screens/clear/clear_bonus_challenge_popup.h"
#include "screens/clear/clear_view.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

namespace {

const Vec2 kPrizePlace{0, PlayLayout::kClearedBoardY + 0.7f};

void AddPrize(ClearBonusChallengePopupHandler& popup) {
    SceneObject& root = popup.Object().AddChild("bonusClear");
    SceneObject& light = root.AddChild("light", kPrizePlace);
    style::AddGlow(light, {}, 13, style::kGold.WithAlpha(0.5f));
    style::AddRays(light, {}, 20);

    SceneObject& medal = style::AddMedal(root, kPrizePlace, 5.6f, "icon_jar").root;
    style::AddTwinkles(medal, {}, {7, 6});
    popup.offer.rewardCounter = AddRewardPlate(medal, {0, -3.9f});
    // The same object as the plate, so hiding the description hides the number too.
    popup.descRoot = popup.offer.rewardCounter->Object();
    // Placed under the popup rather than the medal, so the prize's animation does not move it. The
    // -3.9 matches the plate's offset.
    popup.claimCoinTr = popup.Object().AddChild("coinStart", {-0.7f, kPrizePlace.y - 3.9f, -20});
    popup.bonusClearAnimation = AnimatePrize(root, light, medal);
}

}  // namespace

void BuildClearBonusChallengePopup() {
    auto& popup = AddPopup<ClearBonusChallengePopupHandler>("ClearBonusChallengePopup");
    AddPrize(popup);
    style::AddConfetti(popup.Object());
    popup.completedTr = AddClearTitle(popup.Object(), "Bonus Clear!");
    popup.offer.doubleRewardLabel = AddRewardButtons(popup, AddClearButtonRoot(popup.Object()), "", "NEXT");
}
