#pragma once

#include "engine/scene/scene_object.h"

// Coins that fly one after another to a target, and what is owed to the target when they are there.
struct CoinFlight {
    // In the world.
    Vec3 from;
    // Without a target nothing flies, and `arrived` runs on the sequence's first step.
    Handle<SceneObject> target;
    // The coins are drawn with this object, just in front of it; by default with the target. A popup whose coins fly
    // to a counter of the screen below names one of its own objects.
    Handle<SceneObject> parent;
    int count = 1;
    // Before the first coin; the others follow 0.1 s apart, and each flies for 1 s.
    float delay = 0;
    // At every landing but the last.
    Action landed;
    // Exactly once: at the last landing, or as soon as the sequence is completed, killed or loses its owner, or the
    // game is paused or quits. So it must not rely on objects that may be gone.
    Action arrived;
};

Sequence FlyCoins(CoinFlight flight);

// How many coins stand for an amount: at least one.
int CoinsFor(int amount, int unit);
