#pragma once

#include "engine/draw/sprite.h"
#include "modules/pool/pool.h"

// One pooled coin. It flies from where the caller puts it, and hands itself back when it has landed or its flight is
// killed. For a reward, use coin_flight.h.
class FlyingCoinEffect final : public KSRecycler {
public:
    // Invisible until it flies. Null when the pool has no such template.
    static FlyingCoinEffect* Create(float initScale, SceneObject* parent);
    void Init(float initScale);

    // Straight, or along a curve. The points are in the world.
    Sequence Play(Vec3 target, float targetScale, float duration, Action onComplete = {});
    Sequence Play(std::vector<Vec3> path, float targetScale, float duration, Action onComplete, Ease easeType);
    // Jumps to the end of the flight, without its callback.
    void Stop();

    void Release() override;

    Handle<Sprite> coinImage;

private:
    Sequence Fly(Tween move, Tween scale, float duration, Action onComplete);
    void Land(const Action& onComplete);

    Sequence flight;
    // Renewed when a flight ends, which a sequence around it may outlast.
    Scope currentFlight;
    bool isAnimate = false;
};
