#pragma once

#include <string>
#include <vector>

namespace device {

// The backend SDK's crash reports. Safe from any thread.
class CrashReports {
public:
    static CrashReports& Get();
    virtual ~CrashReports() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;

    // A line for the next report. These are far too many for the journal.
    virtual void Log(const std::string& line) = 0;
    // The ones that a report would carry now, oldest first.
    virtual std::vector<std::string> RecentLines() = 0;
};

}  // namespace device
