#pragma once

#include "engine/scene/component.h"

// The loading screen: asks for the consent that is still missing, then loads the engine scene "Play".
class LoadingHandler final : public Component {
private:
    void OnFirstFrame() override { StartRoutine(StartGameAsync()); }

    static Routine StartGameAsync();
    static void ActDone();
};
