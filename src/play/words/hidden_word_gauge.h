#pragma once

// The gauge that found hidden words fill. The word book glows when it is full, and its popup pays for it.
namespace HiddenWordGauge {

inline constexpr int kUsualSize = 6;
// The hidden-word tutorials shrink the gauge to this, so that their one word fills it.
inline constexpr int kTutorialSize = 1;

inline int MAX_GAUGE = kUsualSize;

bool IsGaugeFull();

}  // namespace HiddenWordGauge
