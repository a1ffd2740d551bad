/*
 * Implements Vibration with Android's vibrator: Initialize asks the device whether it has one, and
 * Vibrate uses the duration but ignores the iOS type.
 */
#include "modules/sound/vibration.h"

#include "device/vibrator.h"

namespace {

class VibrationAndroid final : public Vibration {
public:
    void Initialize() override { isHapticSupported = device::Vibrator::Get().HasVibrator(); }
    void Vibrate(int64_t milliseconds, IOSVibrationType) override { device::Vibrator::Get().Vibrate(milliseconds); }
};

}  // namespace

Vibration& Vibration::Instance() {
    static VibrationAndroid instance;
    return instance;
}
