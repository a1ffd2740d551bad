#pragma once

#include "engine/draw/sprite.h"

namespace HolidayMode {

// The prize at the end of the progress bar, which comes forward and opens after a first clear.
class GiftBox final : public Component {
public:
    // Closed, and on the bar.
    void InitGiftBox();
    void PlayOpenGiftBoxAnimation();

    Handle<Sprite> closeGiftBox, openGiftBox, backGlow;
    Handle<SceneObject> flareEffect;
    // Local places and scales: on the bar, and where it opens.
    Vec3 restingPlace{}, openingPlace{};
    float restingScale = 1, openingScale = 1;

private:
    Scope opening;
};

}  // namespace HolidayMode
