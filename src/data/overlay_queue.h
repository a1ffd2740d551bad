#pragma once

#include <deque>
#include <string>

#include "engine/base/event.h"
#include "engine/base/param.h"

// Overlays that wait for a quiet moment of play, and are shown one at a time.
class OverlayQueue {
public:
    struct OverlayIInfo {
        std::string name;
        Param param;
    };

    static void Add(std::string overlayName, Param param = {});
    // At the head.
    static void Insert(std::string overlayName, Param param = {});
    // Shows the head, unless one is showing or the queue is not available.
    static void Process();
    // Drops the head, whatever its name, and closes that overlay.
    static void CloseOverlay(std::string overlayName);
    static void ResetOverlays() { overlayInfos.clear(); }

    static const std::deque<OverlayIInfo>& OverlayInfos() { return overlayInfos; }
    static bool IsOpenedOverlay() { return isOpenedOverlay; }
    // The one shown last.
    static const std::string& CurrentOverlay() { return currentOverlay; }

    // False keeps the queue waiting for the next level.
    static inline bool available = true;
    // With true and the name, just before an overlay is shown.
    static inline Event<bool, const std::string&> onOverlayAction;

    // Ports to the scene director.
    static inline std::function<void(const std::string& name, const Param& param)> showOverlay;
    static inline std::function<void(const std::string& name)> closeOverlay;

private:
    static inline std::deque<OverlayIInfo> overlayInfos;
    static inline bool isOpenedOverlay = false;
    static inline std::string currentOverlay;
};
