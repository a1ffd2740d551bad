#pragma once

#include "engine/draw/sprite.h"
#include "modules/pool/recycler.h"

// A star that has left its slot, on the way to becoming a coin.
class StarIcon final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "StarIcon";

    static StarIcon& Create(SceneObject& parent);

    Sequence JumpWithScale(float moveY, float toScale, float duration);
    // Ends in the pool.
    Sequence FadeOut(float duration);

    Handle<Sprite> image;
};
