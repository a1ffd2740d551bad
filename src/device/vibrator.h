#pragma once

#include <cstdint>
#include <vector>

namespace device {

// The phone's vibration motor. Scripted calls: "vibrator.hasVibrator" (yes, no).
class Vibrator {
public:
    static constexpr int kDefaultAmplitude = -1;

    static Vibrator& Get();
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() = 0;
    // The amplitude is from 1 to 255.
    virtual void Vibrate(int64_t milliseconds, int amplitude = kDefaultAmplitude) = 0;
    // Pauses and pulses in turn, in milliseconds, repeated from that index unless it is -1.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace device
