#pragma once

#include <string>

#include "engine/base/guard.h"

// Port: all that the director and the video handler ask of the ad manager. Unbound, no ad is ever due.
namespace AdsPort {

enum class VideoResult { COMPLETE_SHOW, USER_CANCELED, SHOW_FAILED, NOT_POSSIBLE_TO_SHOW, LOAD_TIMEOUT };
// May be called on any thread.
using VideoCallback = std::function<void(VideoResult)>;

inline std::function<bool(const std::string& zone, bool isEnter)> IsPossibleToShowInterstitial =
    [](const std::string&, bool) { return false; };
inline std::function<void(const std::string& zone, bool isEnter, Action onClose)> ShowInterstitial =
    [](const std::string&, bool, Action onClose) { onClose(); };

inline std::function<bool()> IsPossibleToShowVideo = [] { return false; };
inline std::function<void(const std::string& zone, VideoCallback onClose)> ShowVideo =
    [](const std::string&, VideoCallback onClose) { onClose(VideoResult::NOT_POSSIBLE_TO_SHOW); };

}  // namespace AdsPort
