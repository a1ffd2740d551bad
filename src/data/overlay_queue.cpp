/*
 * Keeps pending overlays in a deque whose head stays in place while it is on screen. Process shows
 * the head and CloseOverlay removes it, so after one overlay is shown the next waits for a
 * CloseOverlay.
 */
#include "data/overlay_queue.h"

void OverlayQueue::Add(std::string overlayName, Param param) {
    overlayInfos.push_back({std::move(overlayName), std::move(param)});
}

void OverlayQueue::Insert(std::string overlayName, Param param) {
    overlayInfos.push_front({std::move(overlayName), std::move(param)});
}

void OverlayQueue::Process() {
    if (!available || isOpenedOverlay || overlayInfos.empty()) return;
    // A copy, since an overlay that closes itself during showOverlay pops this entry, and a
    // reference to it would dangle.
    const OverlayIInfo head = overlayInfos.front();
    onOverlayAction.Raise(true, head.name);
    currentOverlay = head.name;
    // Before showing, since an overlay may close itself as it enters.
    isOpenedOverlay = true;
    CallIfSet(showOverlay, head.name, head.param);
}

void OverlayQueue::CloseOverlay(std::string overlayName) {
    if (!overlayInfos.empty()) overlayInfos.pop_front();
    isOpenedOverlay = false;
    CallIfSet(closeOverlay, overlayName);
}
