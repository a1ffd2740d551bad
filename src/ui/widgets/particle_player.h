#pragma once

#include "engine/draw/particles.h"
#include "modules/pool/pool.h"

// A pooled burst of particles, drawn over its camera's other things, that hands itself back when it is over.
class ParticlePlayer final : public KSRecycler {
public:
    // Gives the seconds that it will last.
    float Play();
    void Release() override;

    std::vector<Handle<Particles>> particleSystems;
    // These start by themselves.
    std::vector<Handle<Particles>> subParticleSystems;

private:
    void OnCreated() override;

    RoutineHandle pendingReturn;
};
