/*
 * Builds the paying clear popup and anchors the bonus challenge notice to its top, with the
 * notice's button calling back into the popup.
 */
#include "screens/clear/clear_popup.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

void BuildClearPopup() {
    auto& popup = AddPopup<ClearPopupHandler>("ClearPopup");
    BuildPayingClearView(popup);

    auto& notice = style::AddAnchor(popup.Object(), Pivot::Top).AddChild("notice").Add<BonusChallengeNotice>();
    BuildNotice(notice, {"icon_jar", "A Bonus Challenge awaits!", "bonus", style::Hue::Violet,
                         [&popup] { popup.OnClickBonusChallengeNoticeCheck(); }});
    popup.bonusChallengeNotice = notice;
}
