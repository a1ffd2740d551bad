/*
 * Assembles parts shared by popups from the style kit's builders and ties the dialog's close
 * button and trims to the popup they belong to.
 */
#include "screens/popups/popup_frame.h"

#include "ui/coins/coin_counter.h"

using namespace style;

Dialog AddPopupDialog(GamePopup& popup, DialogSpec recipe) {
    // Fills in only a missing handler. It holds the popup by reference, so the popup must outlive
    // the button.
    if (!recipe.onClose) recipe.onClose = [&popup] { popup.OnEscape(); };
    Dialog dialog = AddDialog(popup.Object(), std::move(recipe));
    popup.tm_chr_Objects = dialog.trims.christmas;
    popup.tm_nor_Objects = dialog.trims.normal;
    return dialog;
}

CoinCounter& AddPopupCoins(GamePopup& popup) {
    SceneObject& slot = AddTopBar(popup.Object(), {.icon = ""}).coinSlot;
    slot.SetLocalZ(-10);
    // The counter is glass, through which the number below would show.
    AddPill(slot, {}, kCoinPlateSize, kInk);
    return AddCoinCounter(slot);
}

SceneObject& AddIllustration(SceneObject& parent, std::string_view picture, Place at, Color ground) {
    SceneObject& root = parent.AddChild("illustration", at);
    AddDisc(root, {}, 3.9f, ground);
    AddSprite(root, "illustration_glints");
    // An "art_" picture nearly fills the 3.9 disc at 3.6, while others get 2.6 and a wider margin.
    AddIcon(root, picture, {}, picture.starts_with("art_") ? 3.6f : 2.6f);
    return root;
}

Label& AddMessage(SceneObject& parent, std::string text, float y) {
    return AddLabel(parent, std::move(text), {0, y}, Body().Wrapped(7.8f));
}
