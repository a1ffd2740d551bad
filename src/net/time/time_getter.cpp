/*
 * Asks a time service over HTTP and turns its answer into a TimeReading. Both GetTime methods hand
 * a url and their own ReadReply to Fetch, which first cancels the getter's previous fetch. No url,
 * no connection or an unreadable answer gives a reading without success, while a canceled fetch
 * throws.
 */
#include "net/time/time_getter.h"

#include <nlohmann/json.hpp>

#include "device/settings.h"
#include "engine/base/strings.h"
#include "net/time/time_extensions.h"
#include "net/web/web_request_helper.h"

namespace VantorModule::TimeUtility {
namespace {

constexpr float kFetchTimeout = 5;

std::optional<int64_t> AsMilliseconds(const nlohmann::ordered_json& value) {
    if (value.is_string()) return Strings::ToInt64(value.get<std::string>());
    // The bound keeps the number inside int64_t, whose limit is about 9.2e18, so the conversion is
    // defined.
    if (value.is_number() && std::abs(value.get<double>()) < 1e18) return value.get<int64_t>();
    return std::nullopt;
}

}  // namespace

CancelToken BaseTimeGetter::BeginFetch() {
    InvokeCancelTokenSource();
    return cancelTokenSrc.Token();
}

Task<TimeReading> BaseTimeGetter::Fetch(std::string url, TimeReading (*read)(const std::string& text)) {
    const CancelToken token = BeginFetch();
    if (url.empty()) co_return TimeReading{};
    // The getter itself may be gone after this.
    const auto response = co_await WebRequestHelper::Get(url, kFetchTimeout);
    // Only locals are used from here on. The check comes first, so an overtaken fetch throws
    // instead of delivering its older time.
    token.ThrowIfCanceled();
    co_return response.error.isNetworkError ? TimeReading{} : read(*response.resp);
}

std::string Implements::KestrovaTimeGetter::Url() { return device::Settings::Url("time.root", "/api/time.php"); }
Task<TimeReading> Implements::KestrovaTimeGetter::GetTime() { return Fetch(Url(), ReadReply); }
Task<TimeReading> Implements::CustomTimeGetter::GetTime() { return Fetch(url, ReadReply); }

TimeReading Implements::KestrovaTimeGetter::ReadReply(const std::string& text) {
    const auto time = DateTime::Parse(text, "yyyyMMddHHmmss");
    return {time.has_value(), time.value_or(DateTime())};
}

TimeReading Implements::CustomTimeGetter::ReadReply(const std::string& text) {
    const auto reply = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!reply.contains("now")) return {};
    const auto now = AsMilliseconds(reply["now"]);
    // A missing "diff" means no jump, but one that cannot be read spoils the whole reply. With
    // 1500 the jump is 1.5 seconds.
    const auto diff = reply.contains("diff") ? AsMilliseconds(reply["diff"]) : 0;
    if (!now || !diff) return {};
    const DateTime time = DateTimeExtension::ToDateTime(*now);
    const bool isInCalendar = time > DateTime() && time < DateTime::Max();
    return isInCalendar ? TimeReading{true, time, *diff * 0.001f} : TimeReading{};
}

}  // namespace VantorModule::TimeUtility
