/*
 * Stands in for the motor: a request to vibrate is only written to the journal, and a motor counts
 * as present unless scripted otherwise.
 */
#include "device/vibrator.h"

#include "device/base/journal.h"
#include "device/base/script.h"

namespace device {
namespace {

class DesktopVibrator final : public Vibrator {
public:
    bool HasVibrator() override { return Script::Flag("vibrator.hasVibrator", true); }
    void Vibrate(int64_t milliseconds) override { Journal::Record("vibrator.vibrate", {std::to_string(milliseconds)}); }
};

}  // namespace

Vibrator& Vibrator::Get() {
    static DesktopVibrator vibrator;
    return vibrator;
}

}  // namespace device
