#pragma once

// Feeds the backend's crash reports: log lines travel with the next report, and asserts and plain unhandled errors
// are reports of their own.
namespace CrashReportInitializer {

// Start-up hook, before the first scene.
void InitCrashReport();

}  // namespace CrashReportInitializer
