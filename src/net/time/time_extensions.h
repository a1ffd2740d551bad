#pragma once

#include "engine/time/date_time.h"

namespace VantorModule::TimeUtility {

// Time stamps are milliseconds since 1970. No zone is converted.
namespace DateTimeExtension {
DateTime ToDateTime(int64_t timestamp);
int64_t ToTimestamp(DateTime time);
// Exact, also over centuries.
DateTime AddMilliseconds(DateTime time, int64_t milliseconds);
}  // namespace DateTimeExtension

namespace TimeSpanExtension {
// From one day up, the days rounded up in place of the format's "{0}"; below that "02:03:04"; at the end the end text,
// if there is one.
std::string ToRemainTimeText(TimeSpan remainTime, std::string_view localizedDayFormat,
                             std::string_view localizedEndTimeText = {});
}  // namespace TimeSpanExtension

}  // namespace VantorModule::TimeUtility

namespace TimeUtility = VantorModule::TimeUtility;
