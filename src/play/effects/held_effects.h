#pragma once

// Pooled effects that their creator keeps, plays as often as it likes, and hands back itself.

#include "engine/draw/animator.h"
#include "engine/draw/particles.h"
#include "play/effects/play_effect.h"

// A star that bursts above the board.
class HiddenBonusEffect final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "HiddenBonusEffect";

    static HiddenBonusEffect& Create(SceneObject& parent);
    void Play();
    void Destroy() { KSPool::Abandon(*this); }

    Handle<Animator> animator;
};

// The sparks of the wand.
class WandItemEffect final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "WandItemEffect";

    static WandItemEffect& Create(SceneObject& parent);
    void Play() { effect->Play(); }
    void Destroy() { KSPool::Abandon(*this); }

    Handle<Particles> effect;
};
