#pragma once

#include <cstdint>

namespace device {

// The phone's vibration motor. Scripted call: "vibrator.hasVibrator" (yes, no).
class Vibrator {
public:
    static Vibrator& Get();
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace device
