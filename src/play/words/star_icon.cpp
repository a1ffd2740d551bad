/*
 * Takes stars from the pool, animates their jump and returns them once they have faded out.
 */
#include "play/words/star_icon.h"

#include "modules/pool/pooled.h"

StarIcon& StarIcon::Create(SceneObject& parent) {
    auto& star = TakeFromPool<StarIcon>(parent);
    // A reused star is still transparent from its last FadeOut.
    star.image->SetColor(Color::White());
    return star;
}

Sequence StarIcon::JumpWithScale(float moveY, float toScale, float duration) {
    return Sequence(*this)
        .Append(LocalMoveYTo(moveY, duration).SetEase(Ease::OutBack))
        .Join(ScaleTo(toScale, duration).SetEase(Ease::OutBack));
}

Sequence StarIcon::FadeOut(float duration) {
    return Sequence(*this).Append(image->FadeTo(0, duration)).Call([this] { KSPool::Abandon(*this); });
}
