#pragma once

#include <cstdint>

namespace device {

// The phone's vibration motor.
class Vibrator {
public:
    static Vibrator& Get();
    virtual ~Vibrator() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace device
