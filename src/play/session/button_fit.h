#pragma once

#include "engine/io/prefs.h"

// Whether the next level starts without its buttons, fits them to the screen and slides them in.
namespace ButtonFit {

inline constexpr char kKey[] = "OPTIMIZE_BUTTON";
inline constexpr float kDelay = 1;

inline bool IsDue() { return Prefs::GetInt(kKey, -1) == -1; }
inline void Request() { Prefs::SetInt(kKey, -1); }
inline void MarkDone() { Prefs::SetInt(kKey, 1); }

}  // namespace ButtonFit
