#pragma once

#include "engine/draw/sprite.h"

// A drop shadow under the sprite or the label of its object.
class Shadow final : public Component {
public:
    explicit Shadow(Vec2 effectDistance = {1, -1}) : effectDistance(effectDistance) {}

    Vec2 effectDistance;
    Color effectColor = Color::Black().WithAlpha(0.5f);

private:
    void OnLateFrame() override;
    void Follow(const Sprite& sprite);

    Handle<Sprite> copy;
};
