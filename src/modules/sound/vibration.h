/*
 * Interface for vibrating the device, taking a duration for Android and a type for iOS; support
 * reads false until Initialize has run.
 */
#pragma once

#include <cstdint>

// The device's haptics.
class Vibration {
public:
    enum class IOSVibrationType { NONE = -1, LIGHT, MIDIUM, HEAVY };

    static Vibration& Instance();
    virtual ~Vibration() = default;

    virtual void Initialize() = 0;
    virtual void Vibrate(int64_t androidMillisecs, IOSVibrationType iosVibrationType) = 0;
    bool IsHapticSupported() const { return isHapticSupported; }

protected:
    bool isHapticSupported = false;
};
