// The pause, settings and theme popups.
#include "engine/scene/clip.h"
#include "screens/popups/options/select_theme_popup_handler.h"
#include "screens/popups/options/setting_popup_handler.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace style;

namespace {

constexpr float kRowWidth = 7.9f;
constexpr float kRowPitch = 1.45f;
// Half buttons stand this far left and right of the centre, in two columns.
constexpr float kColumn = 2.05f;

Button& AddHalfButton(SceneObject& panel, Place at, std::string caption, std::string icon, Hue hue, Action onClick) {
    return AddButton(
        panel, at, {.caption = caption, .icon = icon, .hue = hue, .size = kHalfButton, .onClick = std::move(onClick)});
}

// y is the height of the upper row: 2.75 puts Sound there and Music at 1.3. The toggles are kept
// because OptionsPopup sets them from the current settings on opening.
void AddSoundSwitches(SceneObject& panel, OptionsPopup& popup, float y) {
    popup.seToggle = AddSwitchRow(panel, "Sound", "icon_sound", {0, y}, kRowWidth, [&] { popup.OnClickSE(); });
    popup.bgmToggle =
        AddSwitchRow(panel, "Music", "icon_music", {0, y - kRowPitch}, kRowWidth, [&] { popup.OnClickBGM(); });
}

void AddRateAndHelp(SceneObject& panel, OptionsPopup& popup, float y) {
    AddHalfButton(panel, {-kColumn, y}, "Rate", "icon_rate", Hue::Paper, [&] { popup.OnClickRate(); });
    AddHalfButton(panel, {kColumn, y}, "Help", "icon_help", Hue::Paper, [&] { popup.OnClickContact(); });
}

void AddLevelsButton(SceneObject& panel, OptionsPopup& popup, Place at) {
    AddHalfButton(panel, at, "Levels", "icon_levels", Hue::Blue, [&] { popup.OnClickLevel(); });
}

// Few players are offered it, so it hangs below the card, where it leaves no gap for the others.
void AddConsentButton(const Dialog& dialog, OptionsPopup& popup) {
    // Measured from the card's centre. A card 11.2 high ends at -5.6, so the button's middle is at
    // -6.45, and with its height of 1.1 it starts 0.3 below the card.
    const Place below{0, -dialog.card.Size().y / 2 - 0.85f};
    popup.changeConsentBtn = AddButton(dialog.panel, below,
                                       {.caption = "Privacy settings",
                                        .icon = "icon_shield",
                                        .hue = Hue::Paper,
                                        .size = {5.4f, 1.1f},
                                        .onClick = [&] { popup.OnClickChangeConsent(); }})
                                 .Object();
}

void AddAccountLines(SceneObject& panel, SettingPopupHandler& popup, float y) {
    AddDivider(panel, {0, y}, kRowWidth);
    Button& id = AddBareButton(panel, "copyId", {0, y - 0.6f}, {kRowWidth, 1}, [&] { popup.OnClickCopyOrvaneId(); });
    popup.orvaneIdCopyTxt = AddLabel(*id.face, "", {}, Note().Fitted(8.4f));

    // The number has its own label, so it can be set without touching the word before it.
    SceneObject& version = AddRow(panel, {-kColumn, y - 1.6f}, 0.12f);
    AddLabel(version, "Version", {}, Note());
    popup.versionLabel = AddLabel(version, "", {}, Note());
    AddTextButton(
        panel, "Delete account", {kColumn, y - 1.6f}, [&] { popup.OnClickDeleteAccount(); },
        Note().Colored(ShadeOf(Hue::Red)));

    // It takes the id's place for a moment, clear of the buttons above.
    SceneObject& toast = panel.AddChild("toast", {0, y - 0.6f, -1});
    AddPill(toast, {}, {4.8f, 0.85f}, kInk);
    AddLabel(toast, "Copied to clipboard", {}, Note().Colored(kWhite));
    popup.toastMessage = toast;
}

// The name is the caption, the name of the button's object and what the handler tells the theme
// by, so it must be unique in the panel.
void AddThemeItem(SceneObject& panel, SelectThemePopupHandler& popup, float x, std::string name,
                  std::string_view view) {
    const Vec2 size{3.9f, 6.6f}, window{3.4f, 5.1f};
    // The item does not exist yet when the lambda is made, so the tap looks it up by name. The
    // name is copied in, since the parameter is gone by then.
    Button& item = AddBareButton(panel, name, {x, -0.35f}, size,
                                 [&popup, &panel, name] { popup.OnClickTheme(*panel.Find(name)); });
    SceneObject& face = *item.face;
    AddPlate(face, {}, size, kMist, 0.5f);

    // All that marks the choice hangs under one object, so ShowOnly can switch it as a whole.
    SceneObject& chosen = face.AddChild("chosen");
    AddPlate(chosen, {}, size, kGreen, 0.5f);
    // Smaller by 0.2 than the green plate, which leaves a green rim 0.1 wide all round.
    AddPlate(chosen, {}, size - 0.2f, kMint, 0.4f);
    AddIcon(chosen, "icon_done", {size.x / 2 - 0.3f, size.y / 2 - 0.3f, -1}, 1.1f);
    popup.checkIcon.emplace_back(chosen);

    SceneObject& preview = face.AddChild("preview", {0, 0.45f});
    preview.Add<Clip>().area = Rect::Around({}, window);
    // A picture that is not found takes the window's size, which makes the scale below 1.
    const Vec2 picture = SpriteInfo::Find(view) ? SpriteInfo::Find(view)->size : window;
    // Scaled to the window's height. A picture 20.4 by 10.2 is halved to 10.2 by 5.1, and the clip
    // cuts its sides to 3.4. One narrower in proportion than the window would leave gaps.
    AddSprite(preview, view, {}, picture * (window.y / picture.y));
    AddLabel(face, name, {0, -2.68f}, Heading());
}

}  // namespace

void BuildPausePopup() {
    auto& popup = AddDialogPopup<PausePopupHandler>("PausePopup");
    const Dialog dialog = AddPopupDialog(popup, {.title = "PAUSE", .size = {9.2f, 11.2f}});
    SceneObject& panel = dialog.panel;
    AddSoundSwitches(panel, popup, 2.75f);
    AddRateAndHelp(panel, popup, -0.45f);
    AddHalfButton(panel, {-kColumn, -2.15f}, "Main", "icon_home", Hue::Blue, [&] { popup.OnClickMain(); });
    AddLevelsButton(panel, popup, {kColumn, -2.15f});
    AddButton(panel, {0, -4.15f},
              {.caption = "RESUME", .icon = "icon_play", .size = {kRowWidth, 1.65f}, .onClick = [&] {
                   // Resuming is the same as closing, with no outcome to pass on.
                   popup.OnClickClose();
               }});
    AddConsentButton(dialog, popup);
}

void BuildSettingPopup() {
    auto& popup = AddDialogPopup<SettingPopupHandler>("SettingPopup");
    const Dialog dialog = AddPopupDialog(popup, {.title = "SETTINGS", .size = {9.2f, 12.8f}});
    SceneObject& panel = dialog.panel;
    AddSoundSwitches(panel, popup, 3.55f);
    // The third row, two pitches below the first: 3.55 - 2.9 = 0.65.
    popup.notiToggle = AddSwitchRow(panel, "Reminders", "icon_bell", {0, 3.55f - 2 * kRowPitch}, kRowWidth,
                                    [&] { popup.OnClickNoti(); });
    AddHalfButton(panel, {-kColumn, -1.1f}, "Theme", "icon_tree", Hue::Green, [&] { popup.OnClickTheme(); });
    AddLevelsButton(panel, popup, {kColumn, -1.1f});
    AddRateAndHelp(panel, popup, -2.8f);
    AddAccountLines(panel, popup, -3.95f);
    AddConsentButton(dialog, popup);
}

void BuildSelectThemePopup() {
    auto& popup = AddDialogPopup<SelectThemePopupHandler>("SelectThemePopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "THEME", .size = {9.6f, 10.2f}, .hue = Hue::Green}).panel;
    // The order must follow THEME, because the handler uses the theme's number as the index into
    // checkIcon.
    AddThemeItem(panel, popup, -2.2f, "Forest", "scenery_dawn");
    // The handler knows the Christmas theme by this name, so both use one constant.
    AddThemeItem(panel, popup, 2.2f, SelectThemePopupHandler::kChristmasItem, "scenery_christmas");
    AddLabel(panel, "Pick the season that you play in.", {0, -4.35f}, Note());
}
