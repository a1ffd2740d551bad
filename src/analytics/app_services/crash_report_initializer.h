#pragma once

#include <exception>

// Feeds the backend's crash reports: log lines travel with the next report, and asserts and plain unhandled errors
// are reports of their own.
namespace CrashReportInitializer {

// Start-up hook, before the first scene.
void InitCrashReport();
// For an exception that is about to end the program. Those that the engine catches arrive as asserts.
void OnUnresolvedExceptionHandler(std::exception_ptr unhandled);

}  // namespace CrashReportInitializer
