#pragma once

#include "platform/diagnostics/debugger.h"

// Keeps log lines from crash reports for as long as the player's consent is missing.
class DebuggerInitializer final : public VantorPlatform::Diagnostics::IDebuggerInitializer {
public:
    // Start-up hook, the earliest: hands one to the logger.
    static void Install();

    bool IsDebuggerBlocked() override;
    // Describes the app and the device on the console.
    void Initialize() const;
};
