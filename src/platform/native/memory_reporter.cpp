/*
 * Registers a single listener for the system's memory warnings and logs each with the app's usage
 * beside the device's memory.
 */
#include "platform/native/memory_reporter.h"

#include "platform/diagnostics/debugger.h"

namespace Kestrova {

void MemoryReporter::StartReporting() {
    // Static, so the listener outlives this call; once filled, it also marks reporting as started.
    static std::optional<MemoryReporter> mr;
    if (mr) return Console::Warning("MemoryReporter aleady running...");
    device::System::Get().SetListener(mr.emplace());
}

void MemoryReporter::onTrimMemory(int level, const std::string& pss) {
    Debugger::Assert(level >= 0, "MemoryReporter.onTrimMemory level instance is less than 0");
    Debugger::AssertNotEmpty(pss, "MemoryReporter.onTrimMemory pss");
    // For example, "180" of 4096 is logged as 180/4096mb.
    const std::string usage = fmt::format("{0}/{1}", pss, device::System::Get().MemoryMegabytes());
    Console::Info(fmt::format("MemoryReporter.OnTrimMemory({0}) : {1}mb", level, usage));
}

}  // namespace Kestrova
