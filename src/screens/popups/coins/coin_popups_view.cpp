// The store, the reward for its video, and the unlocking of an extreme package.
#include <fmt/format.h>

#include "screens/popups/coins/store_popup_handler.h"
#include "screens/popups/coins/unlock_package_popup_handler.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace style;

namespace {

// Shared by the store and the unlock popup, which both offer a video. The video handler goes on
// the popup's own object and is given the popup's name.
void AddVideoAndCoins(VideoOfferPopup& popup) {
    popup.rewardVideo = popup.Object().Add<RewardVideoHandler>(popup.ObjectName());
    popup.coinCounter = AddPopupCoins(popup);
}

// The amount is GainRewardCoinPopupHandler::kReward, which the reward popup prints too, so both
// show the same number. The button's action holds a reference to the popup, which therefore has to
// outlive it.
SceneObject& AddFreeCoinOffer(SceneObject& panel, StorePopupHandler& popup) {
    SceneObject& offer = panel.AddChild("offer");
    AddIllustration(offer, "coin_3", {0, 0.85f});
    AddLabel(offer, fmt::format("{} free coins for a video", GainRewardCoinPopupHandler::kReward), {0, -1.7f},
             Heading());
    AddButton(offer, {0, -3.4f}, {.caption = "WATCH", .icon = "icon_video", .hue = Hue::Orange, .onClick = [&] {
                                      popup.OnClickRewardVideo();
                                  }});
    return offer;
}

// Takes up the same middle of the panel as the free-coin offer, so the two would overlap if both
// were shown. Each is returned as one object, which can be switched as a whole.
SceneObject& AddEmptyStore(SceneObject& panel) {
    SceneObject& notice = panel.AddChild("empty");
    AddIllustration(notice, "art_stall", {0, -0.1f}).SetLocalScale(1.3f);
    AddMessage(notice, "Nothing on offer right now.", -3.55f);
    return notice;
}

void AddUnlockDescription(SceneObject& panel, UnlockPackagePopupHandler& popup, float y) {
    // Set flush left, so that the gap in its first line is always where the coin is.
    SceneObject& block = AddRow(panel, {0, y}, 0, 8.2f);
    Type type = Body().Sized(0.5f).Left();
    type.lineHeight = 1.5f;
    Label& desc = AddLabel(block, "You need", {}, type);
    // The coin is placed after the measured text, so this has to run while the label holds just
    // "You need". The 0.45 is half of the 0.6 icon plus a gap of 0.15. Lines are 0.5 * 1.5 = 0.75
    // apart, so 0.375 is half a line up, the height of the first of two centred lines.
    AddIcon(desc.Object(), "icon_coin", {desc.RenderedWidth() + 0.45f, 0.375f}, 0.6f);
    popup.desc = desc;
}

}  // namespace

void BuildStorePopup() {
    auto& popup = AddDialogPopup<StorePopupHandler>("StorePopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "STORE", .size = {9.2f, 9.8f}, .hue = Hue::Orange}).panel;
    popup.rewardVideoItem = AddFreeCoinOffer(panel, popup);
    popup.emptyNotice = AddEmptyStore(panel);
    AddVideoAndCoins(popup);
}

// Offers no video, so it takes the coin counter directly and not through AddVideoAndCoins. The
// rays are a child of the popup, not of the panel, so they do not move with the panel.
void BuildGainRewardCoinPopup() {
    auto& popup = AddDialogPopup<GainRewardCoinPopupHandler>("GainRewardCoinPopup");
    AddRays(popup.Object(), {0, 0, 1});
    SceneObject& panel =
        AddPopupDialog(popup, {.title = "FREE COINS!", .size = {9.2f, 9.8f}, .hue = Hue::Orange}).panel;
    popup.coinIconTr = AddIllustration(panel, "coin_4", {0, 0.85f});
    AddTwinkles(panel, {0, 0.85f}, {4.5f, 3.5f});
    AddPrice(panel, {0, -1.75f}, fmt::format("+{}", GainRewardCoinPopupHandler::kReward), Title());
    AddButton(panel, {0, -3.4f}, {.caption = "CLAIM", .onClick = [&] { popup.OnClickClaim(); }});
    popup.coinCounter = AddPopupCoins(popup);
}

void BuildUnlockPackagePopup() {
    auto& popup = AddDialogPopup<UnlockPackagePopupHandler>("UnlockPackagePopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "UNLOCK", .size = {9.2f, 12.2f}, .hue = Hue::Burgundy}).panel;
    AddIllustration(panel, "icon_lock", {0, 2.1f}, kLilac);
    AddUnlockDescription(panel, popup, -0.9f);

    SceneObject& buttons = panel.AddChild("buttons", {0, -4.05f});
    // The button gets a price field without an amount, and that field is handed to the popup
    // below.
    const Button& unlock = AddButton(
        buttons, {}, {.caption = "UNLOCK", .price = "", .hue = Hue::Orange, .onClick = [&] { popup.OnClickUnlock(); }});
    popup.unlockButtonTr = unlock.Object();
    popup.price = unlock.price;
    popup.rewardFreeTrialButton = AddButton(buttons, {0, -0.7f},
                                            {.caption = "FREE TRY",
                                             .icon = "icon_video",
                                             .hue = Hue::Violet,
                                             .onClick = [&] { popup.OnClickFreeTrial(); }})
                                      .Object();
    AddVideoAndCoins(popup);
}
