#pragma once

#include "engine/draw/animator.h"
#include "engine/draw/label.h"

// Collects the star letters' coins on a bonus level.
class CoinJar final : public Component {
public:
    // The animator has a state for each count up to this one, which also serves all beyond.
    static constexpr int kFullCount = 11;
    static std::string StateFor(int count);

    void Init();
    void AddCoinWithAnimation();
    int Count() const { return count; }

    Handle<Animator> animation;
    Handle<Label> countLabel;

private:
    void Show();

    int count = 0;
};
