/*
 * Builds the account popups out of shared pieces and registers each builder as a template under
 * its path. A builder adds the popup's component to the template root, lays out the dialog, stores
 * the controls in the component's handles and sends button clicks to its methods. The root
 * templates only add a camera and the canvas component.
 */
#include "services/popups/account_popups_view.h"

#include "ads/consent/text/find_and_localize_all_text.h"
#include "modules/lock/indicator_with_message.h"
#include "services/popups/account_deletion_root_popup.h"
#include "services/popups/session_expired.h"
#include "style/kit.h"

namespace {

using namespace style;

// Above the screen lock and the fader, and below the system's windows. An expired session outranks the rest.
constexpr float kDeletionDepth = IndicatorWithMessage::kDepth + 60;
// With both flows open, the expired session is drawn in front of the deletion.
constexpr float kSessionDepth = kDeletionDepth + 10;

// In every language: it must be typed on any keyboard.
constexpr char kConfirmWord[] = "DELETE";

// Titles and captions here are keys of the consent string table.
Dialog AddLocalizedDialog(SceneObject& root, DialogSpec recipe) {
    root.Add<FindAndLocalizeAllText>();
    Dialog dialog = AddDialog(root, recipe);
    // The chooser may be unset, in which case the normal trim is shown.
    ShowTheme(isChristmasChosen && isChristmasChosen(), dialog.trims.christmas, dialog.trims.normal);
    SetLocalizationKey(*dialog.title, recipe.title);
    return dialog;
}

// Along the bottom of the dialog.
Button& AddFooterButton(const Dialog& dialog, ButtonSpec recipe) {
    // The centre lies half a button height above the body's lower edge, so the button rests on
    // that edge. With the edge at -3 and a height of 1.2, the centre is at -2.4.
    Button& button = AddButton(dialog.panel, {0, dialog.body.min.y + recipe.size.y / 2}, recipe);
    SetLocalizationKey(*button.caption, recipe.caption);
    return button;
}

// The close button goes through Cancel, the same way that ClosePopup takes, so both end the step
// alike.
Dialog AddStepDialog(AccountDeletionStepPopup& popup, Vec2 size, const std::string& agreeKey) {
    const Dialog dialog = AddLocalizedDialog(
        popup.Object(),
        {.title = "AccountDeletionTitle", .size = size, .hue = Hue::Red, .onClose = [&] { popup.Cancel(); }});
    popup.closeBtn = dialog.close;
    popup.agreeBtn = AddFooterButton(
        dialog, {.name = "agree", .caption = agreeKey, .hue = Hue::Red, .onClick = [&] { popup.OnClickAgree(); }});
    return dialog;
}

// The whole plate ticks the box.
Toggle& AddNotice(SceneObject& panel, std::string name, const std::string& key, float y, Vec2 size) {
    AddPlate(panel, {0, y}, size);
    // The box sits 0.75 in from the plate's left edge, and the text gives up 1.8 of the width. A
    // plate 10 wide puts the box at -4.25 and leaves 8.2 for the text.
    const float boxX = 0.75f - size.x / 2, textWidth = size.x - 1.8f;
    Toggle& toggle = AddCheckbox(panel, std::move(name), {boxX, y});
    AddLocalizedLabel(toggle.Object(), key, {0.7f, 0},
                      Body().Sized(0.4f).Left().Wrapped(textWidth).Fitted(textWidth, size.y - 0.3f));
    // The collider belongs to the checkbox, which is off centre. Moving its centre by -boxX brings
    // it back to the middle of the plate: -4.25 + 4.25 = 0.
    BoxCollider& box = *toggle.Object().Get<BoxCollider>();
    box.size = size;
    box.center.x = -boxX;
    return toggle;
}

void BuildConsent(SceneObject& root, Vec2 size, float rowHeight) {
    auto& popup = root.Add<AccountDeletionConsentPopup>();
    const Dialog dialog = AddStepDialog(popup, size, "AccountDeletionContinue");
    const Vec2 row(dialog.body.Width(), rowHeight);
    // Row 0 is the intro and the notices follow below it. With a row height of 2.4 the centres lie
    // 1.0, 3.65 and 6.3 under the top of the body.
    const auto rowY = [&](int index) { return dialog.body.max.y + 0.2f - row.y / 2 - index * (row.y + 0.25f); };
    AddLocalizedLabel(dialog.panel, "AccountDeletionIntro", {0, rowY(0)}, Body().Wrapped(row.x).Fitted(row.x, row.y));
    popup.dataNoticeToggle = AddNotice(dialog.panel, "dataNotice", "AccountDeletionDataNotice", rowY(1), row);
    popup.subscribeNoticeToggle =
        AddNotice(dialog.panel, "subscribeNotice", "AccountDeletionSubscribeNotice", rowY(2), row);
}

void BuildConfirm(SceneObject& root) {
    auto& popup = root.Add<AccountDeletionConfirmPopup>();
    const Dialog dialog = AddStepDialog(popup, {9, 9.6f}, "AccountDeletionDelete");
    const float width = dialog.body.Width();
    AddLocalizedLabel(dialog.panel, "AccountDeletionConfirmGuide", {0, 1.9f},
                      Body().Wrapped(width).Fitted(width, 1.8f));
    // CanAgree compares the input with this label, so the word shown is also the word required.
    popup.confirmAnswer = AddLabel(dialog.panel, kConfirmWord, {0, 0.35f}, Title().Colored(ShadeOf(Hue::Red)));
    popup.inputField = AddTextField(dialog.panel, "confirmWord", {0, -1.25f}, {kWideButton.x, 1.2f});
    // Longer than the six letters of the word, so a slip can be typed and then corrected.
    popup.inputField->maxLength = 12;
}

// Its texts are the rows "<key>Title" and "<key>Message".
template <class Popup>
void BuildNotice(SceneObject& root, const std::string& key, std::string_view icon, Hue hue) {
    auto& popup = root.Add<Popup>();
    // No onClose is given here, unlike in the step dialogs: the OK button is the way out.
    const Dialog dialog = AddLocalizedDialog(root, {.title = key + "Title", .size = {9, 9}, .hue = hue});
    const float width = dialog.body.Width();
    AddIcon(dialog.panel, icon, {0, 1.65f}, 1.4f, ShadeOf(hue));
    AddLocalizedLabel(dialog.panel, key + "Message", {0, -0.65f}, Body().Wrapped(width).Fitted(width, 2.6f));
    popup.okBtn = AddFooterButton(
        dialog, {.name = "ok", .caption = "AccountOk", .hue = Hue::Blue, .onClick = [&] { popup.OnClickOk(); }});
}

template <class Root>
void BuildRoot(SceneObject& root, float depth) {
    Camera& camera = root.AddChild("cam").Add<Camera>();
    camera.depth = depth;
    // PopupCanvas::OnActivated uses this camera, so the handle must be set before the root becomes
    // active.
    root.Add<Root>().canvas = camera;
}

}  // namespace

// Must run before any of these popups is opened, because PopupCanvas looks templates up by path
// and throws when there is none.
void RegisterAccountTemplates() {
    using namespace AccountTemplate;
    using Templates::Register;
    const std::string consent = kDeletionConsent;

    Register(kDeletionRoot, [](SceneObject& root) { BuildRoot<AccountDeletionRootPopup>(root, kDeletionDepth); });
    // The endings must be the words that OrientationName returns. The landscape dialog is wider
    // and lower, hence its flatter rows.
    Register(consent + "portrait", [](SceneObject& root) { BuildConsent(root, {10, 12.2f}, 2.4f); });
    Register(consent + "landscape", [](SceneObject& root) { BuildConsent(root, {16, 9.6f}, 1.55f); });
    // One layout serves both orientations, so its path has no ending.
    Register(kDeletionConfirm, BuildConfirm);
    Register(kDeletionFail, [](SceneObject& root) {
        BuildNotice<AccountDeletionFailPopup>(root, "AccountDeletionFail", "icon_alert", Hue::Red);
    });
    Register(kDeletionComplete, [](SceneObject& root) {
        BuildNotice<AccountDeletionCompletePopup>(root, "AccountDeletionComplete", "icon_check", Hue::Blue);
    });

    Register(kSessionRoot, [](SceneObject& root) { BuildRoot<SessionExpiredRootPopup>(root, kSessionDepth); });
    // BuildNotice needs only OnClickOk and okBtn from a popup, so this one fits without sharing a
    // base with the deletion notices.
    Register(kSessionQuit, [](SceneObject& root) {
        BuildNotice<SessionExpiredQuitPopup>(root, "SessionExpired", "icon_clock", Hue::Blue);
    });
}
