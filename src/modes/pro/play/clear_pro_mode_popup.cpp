/*
 * Finds the pro package that the clear belongs to and builds the popup from the shared view for
 * paying clears.
 */
#include "modes/pro/play/clear_pro_mode_popup.h"

#include "data/levels/data_container.h"
#include "modes/pro/pro_views.h"
#include "ui/director/scene_member.h"

const Data::Package* ProMode::ClearProModePopupHandler::FindPackage() const {
    return Root::Data().FindPackage(clear.packageIdx, GameUtility::MODE::PRO_MODE);
}

void BuildClearProModePopup() {
    BuildPayingClearView(AddPopup<ProMode::ClearProModePopupHandler>("ClearProModePopup"));
}
