/*
 * Creates the popup object and gives it the shared package layout with the default captions.
 */
#include "screens/clear/clear_pop_mode_popup.h"
#include "screens/clear/clear_view.h"
#include "ui/director/scene_member.h"

void BuildClearPopModePopup() {
    BuildPackageClearView(AddPopup<PopMode::ClearPopModePopupHandler>("ClearPopModePopup"));
}
