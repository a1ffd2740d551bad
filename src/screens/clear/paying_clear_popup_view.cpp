/*
 * Adds the reward plate under the medal and connects it, along with the video button's label, to
 * the doubling offer.
 */
#include "screens/clear/clear_view.h"
#include "screens/clear/paying_clear_popup.h"

void BuildPayingClearView(PayingClearPopup& popup) {
    // The prefix is left empty because the handlers write it together with the number.
    BuildPackageClearView(popup, "");

    SceneObject& medal = *popup.medalCore->Parent();
    const Vec2 rewardPlace{0, -4.55f};
    popup.offer.rewardCounter = AddRewardPlate(medal, rewardPlace);
    popup.offer.doubleRewardLabel = popup.rewardCoinAmount;
    // The start point hangs from the popup, so the medal's height is added to land on the plate.
    popup.claimCoinTr = popup.Object().AddChild("rewardStart", {-0.7f, medal.LocalPosition().y + rewardPlace.y, -20});
}
