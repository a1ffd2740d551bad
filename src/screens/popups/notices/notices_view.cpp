// Notices, guides and questions. Most are a picture, a few words and a button.
#include <fmt/format.h>

#include "data/system_config.h"
#include "screens/popups/notices/guide_popups.h"
#include "screens/popups/notices/notice_popups.h"
#include "screens/popups/notices/yes_or_no_popup_handler.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace style;

namespace {

const Vec2 kNoticeSize{9.2f, 10.6f};
// These heights are measured from the panel's centre. The card reaches from 5.3 down to -5.3, so a
// button at -3.85 has its middle 1.45 above the lower edge.
constexpr float kPictureY = 1.25f, kMessageY = -1.7f, kButtonY = -3.85f;
constexpr Color kSky = Color::Hex(0xDDEEFF);

struct Notice {
    std::string_view picture;
    std::string message;
    Color ground = kCream;
};

// Picture and message hang under one root, so that YesOrNoPopupHandler can show or hide a whole
// question with one index.
SceneObject& AddNotice(SceneObject& panel, const Notice& notice) {
    SceneObject& root = panel.AddChild("notice");
    AddIllustration(root, notice.picture, {0, kPictureY}, notice.ground);
    AddMessage(root, notice.message, kMessageY);
    return root;
}

// Adds to both lists at once, which keeps a picture and its text at the same index. The guides lie
// on top of each other, and the handler leaves one showing.
void AddGuide(SceneObject& panel, ObjectList& pictures, ObjectList& descs, const Notice& guide) {
    pictures.emplace_back(AddIllustration(panel, guide.picture, {0, kPictureY}, guide.ground));
    descs.emplace_back(AddMessage(panel, guide.message, kMessageY).Object());
}

// The gate counts from zero: a gatePackage of 2 reads as the first 3 packages.
std::string UnlockAdvice(int gatePackage, std::string_view mode) {
    return fmt::format("Clear the first <b>{}</b> packages\nto unlock <b>{}</b>!", gatePackage + 1, mode);
}

void AddNews(SceneObject& panel, float y, std::string_view icon, std::string headline, std::string line) {
    AddPlate(panel, {0, y}, {8, 1.85f});
    AddIcon(panel, icon, {-3, y}, 1.3f);
    AddLabel(panel, std::move(headline), {-2, y + 0.33f}, Heading().Left());
    AddLabel(panel, std::move(line), {-2, y - 0.38f}, Note().Left());
}

}  // namespace

void BuildNoVideoPopup() {
    auto& popup = AddDialogPopup<NoVideoPopupHandler>("NoVideoPopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "NO VIDEO", .size = kNoticeSize}).panel;
    AddNotice(panel, {"art_no_video", "No video could be loaded.\nPlease try again later.", kSky});
    // Capturing popup by reference stays valid after the builder returns, because it refers to the
    // popup itself and not to a local. The builders below rely on this too.
    AddButton(panel, {0, kButtonY}, {.caption = "OK", .onClick = [&] { popup.OnClickUpdateNow(); }});
}

void BuildConnectionErrorPopup() {
    auto& popup = AddDialogPopup<ConnectionErrorPopupHandler>("ConnectionErrorPopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "CONNECTION ERROR", .size = kNoticeSize}).panel;
    AddNotice(panel, {"art_offline", "Please check your connection\nand try again.", kSky});
    AddButton(panel, {0, kButtonY}, {.caption = "OK", .onClick = [&] { popup.OnClickOk(); }});
}

void BuildRewardVideoGuidePopup() {
    auto& popup = AddDialogPopup<RewardVideoGuidePopupHandler>("RewardVideoGuidePopup");
    const Dialog dialog = AddPopupDialog(popup, {.title = "FREE REWARD!", .size = kNoticeSize, .hue = Hue::Orange});
    // The handler replaces this title with the one for the kind it is given.
    popup.titleLabel = dialog.title;
    // In the order of kVideoTitles: double coins, free hint, another chance. The index is all that
    // joins title, text and picture, so a change of order must be made in both places.
    const Notice guides[] = {{"coin_4", "Watch a short video\nand <b>double</b> your coins!"},
                             {"pinwheel_large", "Watch a short video\nand get a <b>free hint</b>!", kSky},
                             {"art_more_time", "Watch a short video\nand get <b>another chance</b>!", kMint}};
    for (const Notice& guide : guides) AddGuide(dialog.panel, popup.icons, popup.descs, guide);
    AddButton(dialog.panel, {0, kButtonY},
              {.caption = "WATCH", .icon = "icon_video", .onClick = [&] { popup.OnClickWatch(); }});
}

void BuildContentsUnlockGuidePopup() {
    auto& popup = AddDialogPopup<ContentsUnlockGuidePopupHandler>("ContentsUnlockGuidePopup");
    SceneObject& panel =
        AddPopupDialog(popup, {.title = "KEEP PLAYING!", .size = kNoticeSize, .hue = Hue::Violet}).panel;
    // In the order of ContentsUnlockGuidePopupHandler::TYPE, daily missions first.
    const Notice guides[] = {
        {"icon_calendar", UnlockAdvice(SystemConfig::kDailyMissionGatePackage, "Daily Missions"), kSky},
        {"icon_crown", UnlockAdvice(SystemConfig::kExtremeGatePackage, "Extreme levels"), kLilac}};
    for (const Notice& guide : guides) AddGuide(panel, popup.images, popup.descs, guide);
    // Belongs to neither list, so the lock stays on whichever picture shows. Its height is 1.25 -
    // 1.2 = 0.05, below and to the right of the picture's middle.
    AddIcon(panel, "icon_lock", {1.45f, kPictureY - 1.2f}, 1.35f);
    // Closes with true, although it says OK: both guides share OnClickWatch.
    AddButton(panel, {0, kButtonY}, {.caption = "OK", .onClick = [&] { popup.OnClickWatch(); }});
}

void BuildUpdatePopup() {
    auto& popup = AddDialogPopup<UpdatePopupHandler>("UpdatePopup");
    const Dialog dialog =
        AddPopupDialog(popup, {.title = "NEW VERSION", .size = kNoticeSize, .onClose = [&] { popup.OnClickClose(); }});
    // The handler hides it when the update is mandatory.
    popup.closeButton = dialog.close->Object();
    AddNotice(dialog.panel, {"app_icon", "The forest has grown!\nA new version is waiting for you.", kMint});
    AddButton(dialog.panel, {0, kButtonY}, {.caption = "UPDATE NOW", .onClick = [&] { popup.OnClickUpdateNow(); }});
}

void BuildWhatsNewPopup() {
    auto& popup = AddDialogPopup<WhatsNewPopupHandler>("WhatsNewPopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "WHAT'S NEW", .size = kNoticeSize, .hue = Hue::Violet}).panel;
    // The rows are 2.05 apart and the plates 1.85 high, which leaves a gap of 0.2.
    AddNews(panel, 2.25f, "icon_calendar", "Daily Missions", "Fresh puzzles every day");
    AddNews(panel, 0.2f, "icon_crown", "Extreme levels", "For the sharpest eyes");
    AddNews(panel, -1.85f, "icon_book", "Hidden words", "Collect them and earn coins");
    AddButton(panel, {0, kButtonY - 0.1f}, {.caption = "PLAY NOW", .onClick = [&] { popup.OnClickPlayNow(); }});
}

void BuildYesOrNoPopup() {
    auto& popup = AddDialogPopup<YesOrNoPopupHandler>("YesOrNoPopup");
    const Dialog dialog = AddPopupDialog(popup, {.title = "ARE YOU SURE?", .size = kNoticeSize});
    SceneObject& panel = dialog.panel;
    popup.titleLabel = dialog.title;
    // In the order of YesOrNoPopupHandler::TYPE, which also indexes the handler's titles and
    // button captions.
    const Notice questions[] = {{"art_owl_happy", "Are you enjoying\nyour time in Glyphwood?"},
                                {"art_owl_asleep", "Do you really want\nto leave the forest?", kLilac},
                                {"art_owl_post", "Would you tell us\nwhat we could do better?", kSky},
                                {"art_owl_stars", "A kind review helps us a lot.\nWould you leave one?", kMint}};
    for (const Notice& question : questions) popup.contents.emplace_back(AddNotice(panel, question));
    // The captions here are placeholders that the handler rewrites for each question, so it keeps
    // both labels. The object names stay fixed and do not follow the words.
    popup.noLabel = AddButton(panel, {-2.05f, kButtonY},
                              {.name = "no",
                               .caption = "No",
                               .hue = Hue::Paper,
                               .size = kHalfButton,
                               .onClick = [&] { popup.OnClickNo(); }})
                        .caption;
    popup.yesLabel =
        AddButton(panel, {2.05f, kButtonY},
                  {.name = "yes", .caption = "Yes", .size = kHalfButton, .onClick = [&] { popup.OnClickYes(); }})
            .caption;
}
