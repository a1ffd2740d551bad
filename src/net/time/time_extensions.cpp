#include "net/time/time_extensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace VantorModule::TimeUtility {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;

DateTime UnixEpoch() { return {1970, 1, 1}; }

}  // namespace

DateTime DateTimeExtension::ToDateTime(int64_t timestamp) { return AddMilliseconds(UnixEpoch(), timestamp); }

int64_t DateTimeExtension::ToTimestamp(DateTime time) {
    return (time.Ticks() - UnixEpoch().Ticks()) / kTicksPerMillisecond;
}

DateTime DateTimeExtension::AddMilliseconds(DateTime time, int64_t milliseconds) {
    const int64_t lastTick = DateTime::Max().Ticks();
    const int64_t longest = lastTick / kTicksPerMillisecond + 1;
    const int64_t ticks = time.Ticks() + std::clamp(milliseconds, -longest, longest) * kTicksPerMillisecond;
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, lastTick));
}

std::string TimeSpanExtension::ToRemainTimeText(TimeSpan remainTime, std::string_view localizedDayFormat,
                                                std::string_view localizedEndTimeText) {
    const auto seconds = static_cast<int64_t>(std::max(0.0, remainTime.count()));
    if (const int64_t days = seconds / 86400; days > 0)
        return Strings::Replace(localizedDayFormat, "{0}", std::to_string(days + 1));
    if (remainTime.count() <= 0 && !Strings::Trim(localizedEndTimeText).empty())
        return std::string(localizedEndTimeText);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace VantorModule::TimeUtility
