#pragma once

#include "engine/draw/animator.h"
#include "modules/pool/recycler.h"

// The ring around a hinted tile, drawn for a pitch of one unit. The tile keeps it and plays it as often as it likes.
class HintEffect final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "HintEffect";

    void Play();
    void Stop() { SetActive(false); }
    void Reset() override { Stop(); }

    Handle<Animator> hintAnimation;
};
