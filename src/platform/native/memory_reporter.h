#pragma once

#include "device/system.h"

namespace Kestrova {

// Writes the system's requests to use less memory to the console.
class MemoryReporter final : public device::MemoryListener {
public:
    // For the rest of the run.
    static void StartReporting();

    void onTrimMemory(int level, const std::string& pss) override;
};

}  // namespace Kestrova
