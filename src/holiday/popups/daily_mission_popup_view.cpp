/*
 * Lays out the invitation as a dialog with a picture, a message, the month's progress and one
 * button. The bar gets only its place here; its range and value are set when the popup is entered.
 */
#include "holiday/holiday_views.h"
#include "holiday/popups/daily_mission_popup_handler.h"
#include "screens/popups/popup_frame.h"

using namespace style;

void BuildDailyMissionPopup() {
    auto& popup = AddDialogPopup<DailyMissionPopupHandler>("DailyMissionPopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "Daily Mission", .size = {9.2f, 12.4f}}).panel;

    AddIllustration(panel, "art_mission_calendar", {0, 2.1f});
    AddMessage(panel, "Three new missions are waiting!\nClear them all to stamp the day.", -0.7f);

    AddLabel(panel, "Days cleared this month", {0, -2}, Note());
    popup.progressBar = AddProgressBar(panel, {-0.2f, -2.8f}, {6.8f, 0.76f});
    // The bar spans 6.8 around x = -0.2, so the gift sits at its right end, x = 3.2.
    AddIcon(panel, "icon_gift", {3.25f, -2.68f}, 1.25f);

    AddButton(panel, {0, -4.7f}, {.caption = "Play Now", .onClick = [&popup] { popup.OnClickPlayNow(); }});
}
