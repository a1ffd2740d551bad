#include "analytics/app_services/crash_report_initializer.h"

#include "analytics/app_services/app_services_initializer.h"
#include "device/app_services/crash_reports.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

namespace CrashReportInitializer {
namespace {

using AppServicesInitializer::InvokeWithInitSafety;
using device::CrashReports;

void ReportCrashReportNonFatal(const std::string& message) {
    InvokeWithInitSafety([message] { CrashReports::Get().ReportNonFatal(message); });
}

void OnSendAllowedLog(LogLevel level, const std::string& message) {
    if (level == LogLevel::Assert) return ReportCrashReportNonFatal(message);
    InvokeWithInitSafety([message] { CrashReports::Get().Log(message); });
}

std::terminate_handler earlierTerminate = nullptr;

void ReportAndTerminate() {
    OnUnresolvedExceptionHandler(std::current_exception());
    if (earlierTerminate) earlierTerminate();
    std::abort();
}

void Identify() {
    CrashReports::Get().SetUserId(Profile::VID());
    CrashReports::Get().SetCustomKey("it", Profile::InstallTimeStr());
    CrashReports::Get().SetCustomKey("iv", Profile::InstallVersion() + Profile::InstallPrefix());
}

}  // namespace

void InitCrashReport() {
    VantorPlatform::Debugger::OnSendAllowedLog.Subscribe(Owner::App(), OnSendAllowedLog);
    earlierTerminate = std::set_terminate(ReportAndTerminate);
    InvokeWithInitSafety(Identify);
}

void OnUnresolvedExceptionHandler(std::exception_ptr unhandled) try {
    if (unhandled) std::rethrow_exception(unhandled);
} catch (const std::exception& exception) {
    if (typeid(exception) == typeid(std::runtime_error)) ReportCrashReportNonFatal(exception.what());
} catch (...) {
    Console::Info("CrashReportInitializer: resolving the exception failed");
}

}  // namespace CrashReportInitializer
