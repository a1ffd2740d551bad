#pragma once

#include "data/game_enums.h"
#include "engine/draw/animator.h"
#include "modules/pool/recycler.h"

// The game's name in tiles, which drop in when it is played.
class LogoWidget final : public KSRecycler {
public:
    static LogoWidget& Create(SceneObject& parent);

    void Init() { animator->SetActive(false); }
    void Play();
    void Stop() { Init(); }
    void SetTheme(GameUtility::THEME theme) { tm_chr_hat->SetActive(theme == GameUtility::THEME::CHRISTMAS); }
    // Hands it back to the pool.
    void Destroy();

    Handle<Animator> animator;
    Handle<SceneObject> tm_chr_hat;
};
