/*
 * Lays out the main screen and fills the handler's handles, through which the handler later shows,
 * hides and scales the parts. Clicks are passed straight to the handler, so no decision is made
 * here. The logo gets only an empty place in the scene; its contents are registered apart, as a
 * template.
 */
#include "engine/scene/templates.h"
#include "screens/main/main_scene_handler.h"
#include "screens/menu/menu_view.h"
#include "screens/menu_views.h"
#include "ui/director/scene_member.h"
#include "ui/motion/scale_effects.h"

using namespace style;

namespace {

// As wide as the play button. The two mode buttons stand 1.9 apart, at -3.4 and -5.3, so a height
// of 1.55 leaves a gap of 0.35.
const Vec2 kModeButton{kHeroButton.x, 1.55f};
const Vec2 kModeMark{2.78f, 0.08f};
constexpr float kRoundButtonsY = -7.15f;

Button& AddSnowyButton(MainSceneHandler& handler, SceneObject& parent, float y, ButtonSpec recipe) {
    Button& button = AddButton(parent, {0, y}, recipe);
    // Joining this list is what makes the snow follow the theme, through the handler's SetTheme.
    handler.tm_chr_Objects.emplace_back(AddSnowCap(*button.face, recipe.size));
    return button;
}

SceneObject& AddLock(const Button& button) { return AddIcon(*button.face, "icon_lock", kModeMark, 0.72f).Object(); }

void AddModeButtons(MainSceneHandler& handler) {
    SceneObject& root = handler.Object();
    // The closures run long after this function has returned, so they use only the handler, which
    // lives on. A local value captured by reference would dangle.
    AddSnowyButton(handler, root, -1.2f,
                   {.caption = "PLAY", .size = kHeroButton, .onClick = [&] { handler.OnClickPlay(); }});

    const Button& daily = AddSnowyButton(
        handler, root, -3.4f, {.caption = "Daily Mission", .hue = Hue::Blue, .size = kModeButton, .onClick = [&] {
                                   handler.OnClickHolidayMission();
                               }});
    handler.dailyMissionButton = daily.Object();
    handler.dailyMissionLockIcon = AddLock(daily);

    const Button& extreme = AddSnowyButton(
        handler, root, -5.3f,
        {.caption = "Extreme", .hue = Hue::Violet, .size = kModeButton, .onClick = [&] { handler.OnClickPlayHard(); }});
    handler.extremeButton = extreme.Object();
    handler.extremeLockIcon = AddLock(extreme);
    // Wider than the lock, so its place is shifted left, to 2.78 - 0.36 = 2.42.
    handler.extremeLabel = AddPill(*extreme.face, kModeMark - Vec2(0.36f, 0), {1.4f, 0.6f}, kBurgundy).Object();
    // A child of the pill, so that switching the pill off hides the word too.
    AddLabel(*handler.extremeLabel, "HARD", {}, Heading().Sized(kSmallestText).Colored(kGold));
}

void AddBonusButton(MainSceneHandler& handler) {
    const Button& bonus =
        AddIconButton(handler.Object(), {2.6f, kRoundButtonsY},
                      {.name = "bonus", .icon = "icon_gift", .hue = Hue::Orange, .diameter = 1.45f, .onClick = [&] {
                           handler.OnClickBonus();
                       }});
    // Put on the icon alone, so that the button itself stays still under the finger.
    bonus.icon->Object().Add<BounceEffect>();
    handler.bonusButton = bonus.Object();
}

void AddDeveloperButtons(MainSceneHandler& handler) {
    const Button& dataSet =
        AddButton(handler.Object(), {-1.9f, 1.05f},
                  {.name = "dataSet", .caption = "Set", .hue = Hue::Paper, .size = kSmallButton, .onClick = [&] {
                       handler.OnClickAbSwitchBtn();
                   }});
    handler.abSwitchBtn = dataSet.Object();
    // The caption "Set" lasts only until the handler writes the data set's name into it on entry.
    handler.dataLabel = dataSet.caption;
    handler.editorBtn = AddButton(handler.Object(), {1.9f, 1.05f},
                                  {.caption = "Editor",
                                   .hue = Hue::Paper,
                                   .size = kSmallButton,
                                   .onClick = [&] { handler.OnClickEditorBtn(); }})
                            .Object();
}

}  // namespace

void BuildMainScene() {
    auto& handler = AddScreen<MainSceneHandler>("MainScene");
    SceneObject& root = handler.Object();
    AddScenery(root);
    AddMenuTopBar(handler,
                  {.icon = "icon_gear", .buttonName = "settings", .onClick = [&] { handler.OnClickSetting(); }});

    // Centred on the logo's place but at a depth of 1, behind it. The handler scales this glow to
    // the screen's shape.
    handler.subBackground = AddGlow(root, {0, 4.4f, 1}, 13, kWhite.WithAlpha(0.2f)).Object();
    handler.parentOfLogo = root.AddChild("logoPlace", {0, 4.4f});
    AddModeButtons(handler);
    AddBookButton(handler, root, {0, kRoundButtonsY}, 1.45f);
    AddBonusButton(handler);
    AddDeveloperButtons(handler);
}

void RegisterLogoTemplate() {
    Templates::Register("LogoWidget", [](SceneObject& root) {
        auto& widget = root.Add<LogoWidget>();
        const Logo logo = AddLogo(root);
        // Both handles must be set here, as the widget's Init and SetTheme use them unchecked.
        widget.animator = logo.animator;
        widget.tm_chr_hat = logo.hat;
    });
}
