#pragma once

#include "engine/scene/component.h"

// Keeps its object at the bottom of its handler's view, above the banner while ads are running.
class BannerAnchor final : public Component {
public:
    explicit BannerAnchor(float offsetMilli = 0) : offsetMilli(offsetMilli) {}

    // Whether lists leave room for the banner. A change lays out every anchor at once.
    static bool BannerActive() { return bannerActive; }
    static void SetBannerActive(bool isActive);

    // On the next frame.
    void UpdatePosition();

    // The margin above the banner, in millimetres.
    float offsetMilli;

    // Lets one anchor watch, for all, whether ads have started or stopped.
    static inline bool useCheckBannerAnchorAutomatically = false;
    static inline float checkPeriod = 1;

    // Ports to the ad manager.
    static inline std::function<float()> bannerHeightInPixel;
    static inline std::function<bool()> isAdRunning;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    static bool IsAdRunning() { return isAdRunning && isAdRunning(); }
    static void LayOutAll();
    void LayOut();
    Routine CoLayOut();

    static inline bool bannerActive = true;
    static inline std::vector<Handle<BannerAnchor>> anchors;
    static inline Handle<BannerAnchor> checkingAnchor;
    static inline float sinceCheck = 0;
    static inline bool wasAdRunning = false;
};
