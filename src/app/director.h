#pragma once

#include "engine/scene/camera.h"
#include "services/account/orvane_helper.h"

struct InventoryItem;

// Starts the game once the engine scene "Play" stands, opens the first screen, and from then on watches the wallet.
class Director final : public Component {
public:
    // Start-up has ended: the wallet is open and watched, and the first screen has been asked for.
    static bool HasStarted() { return hasStarted; }

    // Start-up hook: gifts are offered after each login, and an expired session is announced.
    static void SetOrvaneCallback();

    // Of every screen, popup and overlay. They share their coordinates, so they are fitted to a tall window together.
    std::vector<Handle<Camera>> cams;

private:
    enum class RunKind { First, Second, Later };

    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(StartGame()); }

    Routine InitializePlatform();
    void FitCamerasToTallWindow();

    Routine StartGame();
    static RunKind CountRun();
    static void StartAds(RunKind run);
    static void WelcomeNewPlayer();
    static void WarmUpKSPool();
    static void OpenFirstScreen();

    static void OnChangedItem(const InventoryItem& item, int count);
    static Routine OnCompleteInitOrvane(LoginResult result, LoginBridge::TYPE type);
    static Routine OnSessionExpired();

    static inline bool hasStarted = false;
    bool isPlatformInitialized = false;
};
