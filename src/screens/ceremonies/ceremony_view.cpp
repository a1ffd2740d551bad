/*
 * Builds the two ceremonies as layers of a screen and hands each component the parts that it
 * animates. The layers start switched off, and the components' Play methods switch them on. Parts
 * that fade or scale together are put under one parent, so the nesting here decides what a single
 * tween reaches. Sizes and places have to agree with the end values in those animations.
 */
#include "screens/ceremonies/ceremony_view.h"

#include "data/system_config.h"
#include "style/kit.h"

using namespace style;

namespace {

SceneObject& AddLayer(SceneObject& screen, std::string name, float z) {
    SceneObject& layer = screen.AddChild(std::move(name), {0, 0, z});
    layer.SetActive(false);
    return layer;
}

Sprite& AddReward(SceneObject& parent, Place at, std::string_view icon, int count) {
    SceneObject& plate = AddPlate(parent, at, {3.3f, 1.5f}, kNight.WithAlpha(0.9f), 0.45f).Object();
    AddLabel(plate, fmt::format("+{}", count), {0.5f, 0}, Title().Sized(0.66f).Colored(kGold));
    // The icon is returned because the flying coins start from it; for the hints the caller has no
    // use for it.
    return AddIcon(plate, icon, {-0.95f, 0}, 1);
}

}  // namespace

GroupClearAnimation& AddGroupClearAnimation(SceneObject& screen) {
    // In front of the hand that points at the next package.
    SceneObject& root = AddLayer(screen, "groupClear", -60);
    auto& ceremony = root.Add<GroupClearAnimation>();
    ceremony.curtain = AddDim(root);

    // The list shows through the curtain, so the words have a darker ground of their own.
    ceremony.shine = AddGlow(root, {0, -0.3f}, 26, kNight);
    // A child of the shine, so it grows and fades along with it.
    AddGlow(ceremony.shine->Object(), {}, 22, kNight);
    // The 0.3 offsets the shine's own -0.3, which centres the rays on the badge's resting place.
    AddRays(ceremony.shine->Object(), {0, 0.3f});
    // Divided by the landing scale so that the badge lands at the card's size: 1.35 / 0.35 is
    // about 3.86 at full scale, and 3.86 * 0.35 is 1.35 again.
    ceremony.clearBadge = AddIcon(root, "medal_large", {0, 0, -1}, kClearBadgeSide / GroupClearAnimation::kLandedScale);
    ceremony.congrats = AddLabel(root, "Congratulations!", {0, 3.9f}, Cheer().Fitted(9.4f));
    ceremony.firstDesc = AddLabel(root, "You are now a", {0, -3.1f}, Heading().Sized(0.62f).Light());
    // Plate and name share this parent, so that one opacity tween shows or hides both.
    ceremony.secondDesc = root.AddChild("rank", {0, -4.5f});
    AddSprite(*ceremony.secondDesc, HueSprite("btn", Hue::Violet), {}, {7.6f, 1.6f});
    // Empty until Play fills in the group's name.
    ceremony.groupName =
        AddLabel(*ceremony.secondDesc, "", {0, 0.06f}, Title().Sized(0.8f).On(Hue::Violet).Fitted(6.8f));
    ceremony.confetti = AddConfetti(root).Object();
    return ceremony;
}

HiddenWordsCollectAnimation& AddHiddenWordsCollectAnimation(SceneObject& screen, CoinCounter& coinCounter) {
    // Between the header and the coin counter that is brought forward.
    SceneObject& root = AddLayer(screen, "bookComplete", -39.5f);
    auto& ceremony = root.Add<HiddenWordsCollectAnimation>();
    ceremony.coinCounter = coinCounter;
    ceremony.curtain = AddDim(root);

    // The curtain stays outside the content because it fades to a lower value of its own, while
    // everything in here goes to full opacity.
    SceneObject& content = *(ceremony.content = root.AddChild("content"));
    AddGlow(content, {}, 26, kNight);
    AddRays(content, {0, 1.3f});
    Sprite& book = AddIcon(content, "book_large", {0, 1.3f}, 4.2f);
    AddTwinkles(content, {0, 1.3f}, {6, 5});
    AddLabel(content, "Book Complete!", {0, 5.2f}, Cheer().Fitted(9.4f));
    AddLabel(content, fmt::format("You found {} hidden words.", SystemConfig::MaxHiddenWordCount), {0, -1.7f},
             Heading().Light());
    // The coin icon's place is read at the claim, as the start of the flight.
    ceremony.dummyCoinTr =
        AddReward(content, {-1.8f, -3.3f}, "icon_coin", SystemConfig::HiddenWordsCollectCompleteReward).Object();
    AddReward(content, {1.8f, -3.3f}, "icon_hint", HiddenWordsCollectAnimation::kHintReward);
    ceremony.claimButton =
        AddButton(content, {0, -5.6f},
                  {.caption = "CLAIM", .hue = Hue::Orange, .onClick = [&] { ceremony.OnClickClaimButton(); }})
            .Object();

    ceremony.animation = content.Add<Animator>();
    ceremony.animation->Define("appear", [&book] {
        // Set inside the clip, so the pop starts from nothing wherever an earlier one left the
        // book.
        book.SetLocalScale(0);
        return book.ScaleTo(1, 1.2f).SetEase(Ease::OutElastic);
    });
    return ceremony;
}
