#pragma once

#include "data/game_enums.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

// The plate under the top bar that names what a level's words are about.
class CategoryPlate final : public Component {
public:
    static constexpr float CATEGORY_START_Y = -2.9f, CATEGORY_END_Y = -4;
    // The view enlarges the plate's picture to match.
    static constexpr float kPlateUnitsPerWorldUnit = 60;

    // "Animals"
    static std::string DisplayName(GameUtility::CATEGORY category);
    // "cat_animals"; empty for no category.
    static std::string IconName(GameUtility::CATEGORY category);

    void ShowCategory(GameUtility::CATEGORY category);
    // Words alone, without a picture.
    void ShowDescription(std::string text);
    void SetSkin(bool isHard);

    Sequence PlayStartAnimation();
    Sequence SlidingOut();

    Handle<Sprite> categoryInfoIcon, categoryInfoBg;
    Handle<SceneObject> categoryInfoContentsRoot;
    Handle<Label> categoryInfoLabel;

private:
    void Show(std::string text, bool hasIcon);
};
