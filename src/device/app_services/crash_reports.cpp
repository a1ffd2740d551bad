/*
 * Keeps the latest log lines in a bounded queue of its own, while user, keys and non-fatal reports
 * go to the journal. The mutex here guards only the lines, as the journal has its own lock.
 */
#include "device/app_services/crash_reports.h"

#include <deque>
#include <mutex>

#include "device/base/journal.h"

namespace device {
namespace {

class DesktopCrashReports final : public CrashReports {
public:
    void SetUserId(const std::string& id) override { Journal::Record("crashReports.setUserId", {id}); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Journal::Record("crashReports.setCustomKey", {key, value});
    }
    void ReportNonFatal(const std::string& message) override { Journal::Record("crashReports.nonFatal", {message}); }

    void Log(const std::string& line) override {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
        // Each call adds one line, so dropping one is enough: the 257th line pushes out the first.
        if (lines.size() > kLinesKept) lines.pop_front();
    }

    std::vector<std::string> RecentLines() override {
        const std::lock_guard lock(mutex);
        // The copy is made while the lock is held, so later logging does not change what the
        // caller got.
        return {lines.begin(), lines.end()};
    }

private:
    static constexpr size_t kLinesKept = 256;

    std::mutex mutex;
    std::deque<std::string> lines;
};

}  // namespace

CrashReports& CrashReports::Get() {
    // Never destroyed: lines are logged until the very end.
    static auto* const reports = new DesktopCrashReports();
    return *reports;
}

}  // namespace device
