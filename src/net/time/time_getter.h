#pragma once

#include <string>

#include "engine/tasks/waits.h"
#include "engine/time/date_time.h"

// Where the server clock gets its time.
namespace VantorModule::TimeUtility {

struct TimeReading {
    bool success = false;
    // In UTC.
    DateTime time;
    // How far testers' clocks should jump ahead.
    float jumpSec = 0;
};

class ITimeGetter {
public:
    virtual ~ITimeGetter() = default;
    virtual Task<TimeReading> GetTime() = 0;
};

class BaseTimeGetter : public ITimeGetter {
public:
    // A fetch in flight fails with Canceled.
    virtual void Dispose() { InvokeCancelTokenSource(); }

protected:
    // Cancels the fetch before this one.
    CancelToken BeginFetch();
    // Gets the url and reads its text.
    Task<TimeReading> Fetch(std::string url, TimeReading (*read)(const std::string& text));

private:
    void InvokeCancelTokenSource() { std::exchange(cancelTokenSrc, {}).Cancel(); }

    CancelSource cancelTokenSrc;
};

namespace Implements {

// The publisher's time service, under the setting "time.root".
class KestrovaTimeGetter final : public BaseTimeGetter {
public:
    // Empty when there is no such service.
    static std::string Url();
    // Its answer: the UTC time as yyyyMMddHHmmss.
    static TimeReading ReadReply(const std::string& text);

    Task<TimeReading> GetTime() override;
};

// Any service that answers {"now": Unix milliseconds}, and perhaps a jump as "diff".
class CustomTimeGetter final : public BaseTimeGetter {
public:
    explicit CustomTimeGetter(std::string url) : url(std::move(url)) {}
    static TimeReading ReadReply(const std::string& text);

    Task<TimeReading> GetTime() override;

private:
    std::string url;
};

// The SNTP server of the setting "time.ntpHost": "host" or "host:port".
class NtpTimeGetter final : public BaseTimeGetter {
public:
    static TimeReading ParseNetworkTime(std::string_view bytes);
    static uint32_t SwapEndianness(uint32_t x);

    Task<TimeReading> GetTime() override;
};

}  // namespace Implements
}  // namespace VantorModule::TimeUtility

namespace TimeUtility = VantorModule::TimeUtility;
