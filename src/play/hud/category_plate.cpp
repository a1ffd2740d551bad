/*
 * Sizes and slides a plate that shows either a category with its picture or plain text; both go
 * through Show, which fits the background to the text.
 */
#include "play/hud/category_plate.h"

#include "engine/base/strings.h"

std::string CategoryPlate::DisplayName(GameUtility::CATEGORY category) {
    const std::string_view name = NameOf(category);
    return name.empty() ? "" : name.front() + Strings::ToLower(name.substr(1));
}

std::string CategoryPlate::IconName(GameUtility::CATEGORY category) {
    const std::string_view name = NameOf(category);
    return name.empty() ? "" : "cat_" + Strings::ToLower(name);
}

void CategoryPlate::ShowCategory(GameUtility::CATEGORY category) {
    categoryInfoIcon->SetSprite(IconName(category));
    Show(DisplayName(category), true);
}

void CategoryPlate::ShowDescription(std::string text) { Show(std::move(text), false); }

void CategoryPlate::Show(std::string text, bool hasIcon) {
    categoryInfoIcon->SetActive(hasIcon);
    categoryInfoLabel->SetText(std::move(text));
    // Measured after the text is set. A label 2.2 wide gives 3.0: with a picture the contents sit
    // at -1.2 and the plate is 3.6 times 60, or 216 units wide; without one, -1.5 and 192.
    const float width = categoryInfoLabel->RenderedWidth() + 0.8f;
    categoryInfoContentsRoot->SetLocalX(-width / 2 + (hasIcon ? 0.3f : 0));
    categoryInfoBg->SetDimensions(
        {(width + (hasIcon ? 0.6f : 0.2f)) * kPlateUnitsPerWorldUnit, categoryInfoBg->Dimensions().y});
}

void CategoryPlate::SetSkin(bool isHard) { categoryInfoBg->SetSprite(isHard ? "category_bar_red" : "category_bar"); }

Sequence CategoryPlate::PlayStartAnimation() {
    // Hidden at the call itself, so the plate stays out of sight until the sequence starts and
    // shows it.
    SetActive(false);
    SetLocalPosition({0, CATEGORY_START_Y, -0.1f});
    return Sequence(*this)
        .Call([this] { SetActive(true); })
        .Append(LocalMoveYTo(CATEGORY_END_Y, 0.4f).SetEase(Ease::OutBack));
}

Sequence CategoryPlate::SlidingOut() {
    return Sequence(*this).Append(LocalMoveYTo(CATEGORY_START_Y, 0.2f)).Call([this] { SetActive(false); });
}
