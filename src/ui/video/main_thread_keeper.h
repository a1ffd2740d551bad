#pragma once

#include "platform/util/singleton.h"

// Carries actions from any thread to the main thread's next frame, in order.
class MainThreadKeeper final : public SingletonComponent<MainThreadKeeper> {
public:
    static void AddQueue(Action action);
    // `Instance().Initialize()` makes sure that there is a keeper.
    void Initialize() {}

private:
    void OnFrame() override;
};
