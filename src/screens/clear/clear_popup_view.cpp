#include "screens/clear/clear_popup.h"
#include "screens/clear/clear_view.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

void BuildClearPopup() {
    auto& popup = AddPopup<ClearPopupHandler>("ClearPopup");
    BuildPackageClearView(popup, "");

    SceneObject& medal = *popup.medalCore->Parent();
    const Vec2 rewardPlace{0, -4.55f};
    popup.offer.rewardCounter = AddRewardPlate(medal, rewardPlace);
    popup.offer.doubleRewardLabel = popup.rewardCoinAmount;
    popup.claimCoinTr = popup.Object().AddChild("rewardStart", {-0.7f, medal.LocalPosition().y + rewardPlace.y, -20});

    auto& notice = style::AddAnchor(popup.Object(), Pivot::Top).AddChild("notice").Add<BonusChallengeNotice>();
    BuildNotice(notice, {"icon_jar", "A Bonus Challenge awaits!", "bonus", style::Hue::Violet,
                         [&popup] { popup.OnClickBonusChallengeNoticeCheck(); }});
    popup.bonusChallengeNotice = notice;
}
