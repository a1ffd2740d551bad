#include "device/vibrator.h"

#include "device/base/journal.h"

namespace device {
namespace {

class DesktopVibrator final : public Vibrator {
public:
    void Vibrate(int64_t milliseconds) override { Journal::Record("vibrator.vibrate", {std::to_string(milliseconds)}); }
};

}  // namespace

Vibrator& Vibrator::Get() {
    static DesktopVibrator vibrator;
    return vibrator;
}

}  // namespace device
