/*
 * Builds the objects of the clear popup and leaves handles to them in the handler, which shows,
 * hides and animates them later. Both groups of buttons are built in the same place under one
 * root, and the handler activates one of them for each result. The button root has to exist before
 * the groups, and the groups before their buttons get snow caps.
 */
#include "holiday/holiday_views.h"
#include "holiday/popups/clear_holiday_mission_popup_handler.h"
#include "screens/clear/clear_view.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

// It is laid out around the play screen's progress bar, which has come down to just below the middle.

using namespace style;
using Popup = HolidayMode::ClearHolidayMissionPopupHandler;

namespace {

constexpr float kButtonsY = -4.9f;
const Vec2 kButtonSize{6, 1.5f};

// The counter sits on the label's own object, so moving or hiding that object takes both along.
Counter& MakeCounter(Label& label) {
    auto& counter = label.Object().Add<Counter>();
    counter.fontText = label;
    return counter;
}

void AddSummary(Popup& popup) {
    popup.descRoot = popup.Object().AddChild("summary", {0, 1.5f});
    SceneObject& row = AddRow(*popup.descRoot, {0, 1.55f}, 0.22f);
    popup.searchCountCounter = MakeCounter(AddLabel(row, "", {0, 0.1f}, Cheer().Sized(0.95f)));
    popup.desc = AddLabel(row, "", {}, Heading().Sized(0.66f).Light());

    // The perch belongs to the summary and so grows with it. It holds the glow and the owl
    // together, which lets SetUI hide both through the owl's parent.
    SceneObject& perch = popup.descRoot->AddChild("owl", {0, -1.25f});
    AddGlow(perch, {}, 6.5f, kCream.WithAlpha(0.4f));
    popup.owl = AddIcon(perch, "", {}, 3.6f);
}

void AddCompletedButtons(Popup& popup) {
    popup.completedButtonRoot = popup.buttonRootTr->AddChild("completed");
    popup.offer.doubleRewardLabel = AddRewardButtons(popup, *popup.completedButtonRoot, "", "Claim");
    popup.offer.labelPrefix = "";

    // The claim button must be built by now: the coin count and the coin icon join its caption in
    // the same row.
    SceneObject& row = *popup.claimButtonTr->Get<Button>()->caption->Parent();
    popup.offer.rewardCounter = MakeCounter(AddLabel(row, "", {}, Heading().Sized(0.68f).On(Hue::Green)));
    AddIcon(row, "icon_coin", {}, 0.8f);
    // The flight of the claimed coins starts here. The point hangs on the popup itself, so the
    // -4.9 of the button root has to be added by hand, which gives y = -5.4.
    popup.claimCoinTr = popup.Object().AddChild("coinStart", {1.3f, kButtonsY - 0.5f, -20});
}

// As built, the buttons are 1.75 apart and 1.5 high, which leaves a gap of 0.25 between them.
void AddGameOverButtons(Popup& popup) {
    SceneObject& root = popup.buttonRootTr->AddChild("gameOver");
    popup.gameOverButtonRoot = root;
    popup.rewardContinueButton = AddButton(root, {0, 0.65f, -1},
                                           {.caption = "Continue",
                                            .icon = "icon_video",
                                            .hue = Hue::Orange,
                                            .size = kButtonSize,
                                            .onClick = [&popup] { popup.OnClickRewardContinue(); }})
                                     .Object();
    popup.endGameButtonTr = AddButton(root, {0, -1.1f, -1},
                                      {.caption = "End Game",
                                       .hue = Hue::Blue,
                                       .size = kButtonSize,
                                       .onClick = [&popup] { popup.OnClickEndGame(); }})
                                .Object();
}

}  // namespace

void BuildClearHolidayMissionPopup() {
    auto& popup = AddPopup<Popup>("ClearHolidayMissionPopup");
    SceneObject& root = popup.Object();
    popup.confettiEffect = AddConfetti(root).Object();
    popup.snowEffect = AddSnowfall(root).Object();
    popup.title = AddSprite(root, "Completed_", {0, Popup::kTitleY});
    AddSummary(popup);

    popup.buttonRootTr = root.AddChild("buttons", {0, kButtonsY});
    AddCompletedButtons(popup);
    AddGameOverButtons(popup);

    // As a child of the title, the hat drops in with it.
    Sprite& hat = AddIcon(popup.title->Object(), "santa_hat", {-3.55f, 1.05f}, 1.3f);
    hat.SetLocalRotation(18);
    popup.tm_chr_Objects = {hat.Object()};
    // One button from each group gets a cap, so one capped button is in view whichever group is
    // active. The caps join the hat in the list that SetUI shows for the Christmas theme only.
    for (const auto& button : {popup.claimButtonTr, popup.endGameButtonTr})
        popup.tm_chr_Objects.emplace_back(AddSnowCap(*button->Get<Button>()->face, kButtonSize));
}
