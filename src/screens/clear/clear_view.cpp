/*
 * Lays out the level-ending popups and stores the pieces in the popup's handles, through which the
 * handlers later show, fill and animate them. BuildPackageClearView puts together the medal,
 * title, progress bar and both sets of buttons; the smaller builders also serve on their own.
 * Nothing is played here: the medal's animation is only defined, and its root stays inactive until
 * a handler starts it.
 */
#include "screens/clear/clear_view.h"

#include "play/board/play_layout.h"
#include "style/kit.h"

namespace {

// The other heights are offsets from this one, so the whole layout follows the board: the title
// sits 5.2 above it and the buttons 6.55 below.
constexpr float kMiddleY = PlayLayout::kClearedBoardY;
constexpr float kTitleY = kMiddleY + 5.2f;
constexpr float kProgressY = kMiddleY - 4.45f;
constexpr float kButtonsY = kMiddleY - 6.55f;
const Vec2 kButtonSize{6, 1.5f};

void AddProgress(PackageClearPopup& popup) {
    popup.progressBar = AddProgressBar(popup.Object(), {-0.3f, kProgressY}, {7, 0.76f});
    SceneObject& badge = popup.progressBar->Object().AddChild("package", {3.6f, 0});
    style::AddDisc(badge, {}, 1.25f);
    // ShowPackage puts in the package's own medal each time the popup opens.
    popup.progressMedalCore = style::AddIcon(badge, "", {}, 0.86f);
    popup.progressMedalCoreParticle = style::AddSparkles(badge).Object();
    popup.progressBar->feedbackObjRootTr = badge;
}

void AddPackageMedal(PackageClearPopup& popup) {
    const Vec2 middle{0, kMiddleY + 0.7f};
    // The glow and the rays hang from the popup and not from "packageClear", so they do not spin
    // or switch with the medal. AppendMedal brings them in separately.
    popup.blurImage = style::AddGlow(popup.Object(), middle, 13);
    popup.shine = style::AddRays(popup.Object(), middle, 20, style::kCream);

    SceneObject& root = popup.Object().AddChild("packageClear");
    SceneObject& title = AddClearTitle(root, "Package Clear!");
    const auto medal = style::AddMedal(root, middle, 5.6f);
    popup.medalCore = medal.picture;
    // As a child of the medal's root, the ribbon spins and scales together with the medal.
    Sprite& ribbon = style::AddSprite(medal.root, style::HueSprite("btn", style::Hue::Blue), {0, -2.9f}, {5.8f, 1.35f});
    popup.packageNameLabel =
        style::AddLabel(ribbon.Object(), "", {0, 0.06f}, style::Title().On(style::Hue::Blue).Fitted(5));
    style::AddTwinkles(medal.root, {}, {7, 6});
    popup.pkgClearAnimation = AnimatePrize(root, title, medal.root);
}

}  // namespace

SceneObject& AddClearTitle(SceneObject& popup, std::string title) {
    SceneObject& root = popup.AddChild("title", {0, kTitleY});
    style::AddLabel(root, std::move(title), {}, style::Cheer().Fitted(10));
    return root;
}

SceneObject& AddClearButtonRoot(SceneObject& popup) { return popup.AddChild("buttons", {0, kButtonsY}); }

Label& AddRewardButtons(RewardPopup& popup, SceneObject& parent, std::string prefix, std::string claimCaption) {
    popup.rewardVideo = popup.Object().Add<RewardVideoHandler>(popup.ObjectName());
    style::Button& video = style::AddButton(
        parent, {0, 0.65f, -1},
        {.name = "video", .icon = "icon_video", .hue = style::Hue::Orange, .size = kButtonSize, .onClick = [&popup] {
             popup.OnClickRewardVideo();
         }});
    popup.rewardVideoButtonTr = video.Object();
    // This height must agree with ArrangeButtons, which uses -1.1 while a video is offered and
    // moves the button to 0 when it is not.
    popup.claimButtonTr = style::AddButton(parent, {0, -1.1f, -1},
                                           {.name = "next",
                                            .caption = std::move(claimCaption),
                                            .size = kButtonSize,
                                            .onClick = [&popup] { popup.OnClickNext(); }})
                              .Object();

    // The video button has no caption, so its text is built in the row that holds its icon. The
    // prefix and the number share an inner row with a gap of only 0.02 and read as one word; the
    // coin follows in the outer row.
    SceneObject& row = *video.icon->Parent();
    SceneObject& amount = style::AddRow(row, {}, 0.02f);
    const style::Type type = style::Heading().Sized(0.68f).On(style::Hue::Orange);
    style::AddLabel(amount, std::move(prefix), {}, type);
    style::AddIcon(row, "icon_coin", {}, 0.8f);
    return style::AddLabel(amount, "", {}, type);
}

Counter& AddRewardPlate(SceneObject& parent, Place at) {
    SceneObject& plate = style::AddPill(parent, at, {3.8f, 1.2f}, style::kNight.WithAlpha(0.8f)).Object();
    auto& counter = plate.Add<Counter>();
    // The counter writes into the number of the price, which leaves the coin beside it untouched.
    counter.fontText = style::AddPrice(plate, {}, "0", style::Title().Colored(style::kGold)).amount;
    return counter;
}

Animator& AnimatePrize(SceneObject& root, SceneObject& title, SceneObject& prize) {
    root.SetActive(false);
    auto& animator = root.Add<Animator>();
    animator.Define("appear", [&root, &title, &prize] {
        // The starting pose is set each time the state is played, so a replay begins again from
        // nothing and two full turns back.
        title.SetLocalScale(0);
        prize.SetLocalScale(0);
        prize.SetLocalAngles({0, -720, 0});
        // Growing to 1.15 while unwinding takes 1 second and settling at full size another 0.3,
        // which makes the 1.3 seconds that AppendPrize waits. The title is inserted from 0.3 to
        // 0.7 and does not lengthen it.
        return Sequence(root)
            .Append(prize.ScaleTo(1.15f, 1).SetEase(Ease::OutCubic))
            .Join(prize.RotateTo(Vec3(0), 1).SetEase(Ease::OutCubic))
            .Append(prize.ScaleTo(1, 0.3f).SetEase(Ease::InBack))
            .Insert(0.3f, title.ScaleTo(1, 0.4f).SetEase(Ease::OutBack));
    });
    return animator;
}

void BuildPackageClearView(PackageClearPopup& popup, std::string videoPrefix, std::string claimCaption) {
    SceneObject& root = popup.Object();
    AddPackageMedal(popup);
    style::AddConfetti(root);
    popup.completedTr = AddClearTitle(root, "Level Clear!");
    AddProgress(popup);

    SceneObject& buttons = AddClearButtonRoot(root);
    // Both sets of buttons hang from this object, so scaling it pops in whichever set is active.
    popup.buttonTr = buttons;
    style::Button& next = style::AddButton(
        buttons, {},
        {.name = "next", .caption = "NEXT", .size = kButtonSize, .onClick = [&popup] { popup.OnClickNext(); }});
    popup.nextStageRoot = next.Object();
    popup.nextWithBonusRoot = buttons.AddChild("reward");
    popup.rewardCoinAmount =
        AddRewardButtons(popup, *popup.nextWithBonusRoot, std::move(videoPrefix), std::move(claimCaption));
    // The coins start at the height of the video button, which sits 0.65 above the middle of the
    // buttons.
    popup.claimCoinForBonusTr = root.AddChild("coinStart", {1.2f, kButtonsY + 0.65f, -20});

    Sprite& hat = style::AddIcon(*popup.completedTr, "santa_hat", {-3.6f, 0.75f}, 1.3f);
    // The order matters: SetTheme switches off the front entry, the snow cap of the plain button,
    // when the reward buttons are shown instead.
    popup.tm_chr_Objects = {style::AddSnowCap(*next.face, kButtonSize), hat.Object()};
}
