/*
 * Takes effects from the pool in a quiet state, so that nothing shows before Play.
 */
#include "play/effects/held_effects.h"

HiddenBonusEffect& HiddenBonusEffect::Create(SceneObject& parent) {
    auto& effect = TakeFromPool<HiddenBonusEffect>(&parent);
    // Hides the star until Play switches it on again.
    effect.animator->SetActive(false);
    effect.SetLocalY(4.5f);
    return effect;
}

void HiddenBonusEffect::Play() {
    animator->SetActive(true);
    animator->Play("play");
}

WandItemEffect& WandItemEffect::Create(SceneObject& parent) {
    auto& sparks = TakeFromPool<WandItemEffect>(&parent);
    sparks.effect->Stop();
    return sparks;
}
