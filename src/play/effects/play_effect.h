#pragma once

#include "modules/pool/pooled.h"

// A pooled effect that plays one timeline and then hands itself back.
class PlayEffect : public KSRecycler {
public:
    // Returns every such effect to the pool; none of them calls back.
    static void CallOffAll();

    // Ends the timeline without its callbacks, also inside another sequence.
    void Stop() { playing.Renew(); }
    void Release() override;

protected:
    // Stops what was playing and gives an empty timeline.
    Sequence Begin(std::string_view idPrefix);
    Sequence ThenReturnToPool(Sequence timeline);

private:
    Scope playing;
};
