#include "modules/utility/timer.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "platform/util/safe_convert_util.h"

namespace Utility {
namespace {

std::map<std::string, std::shared_ptr<Timer>> cachedTimers;

// Of "", ":d2" or ":00".
int LeastDigits(std::string_view form) {
    constexpr int kMostDigits = 99;
    if (!Strings::ToLower(form).starts_with(":d")) return std::ranges::count(form, '0');
    return std::clamp(Strings::ToInt(form.substr(2)).value_or(0), 0, kMostDigits);
}

}  // namespace

std::string Timer::DisplayByFormat(std::string_view formatString) const {
    const auto seconds = static_cast<int64_t>(Span().count());
    const int64_t parts[] = {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};

    std::string text;
    for (std::string_view rest = formatString; !rest.empty();) {
        const size_t close = rest.find('}');
        if (rest[0] == '{' && close != rest.npos && rest[1] >= '0' && rest[1] <= '2') {
            const int64_t part = parts[rest[1] - '0'];
            text += fmt::format("{:0{}}", part, std::max(LeastDigits(rest.substr(2, close - 2)), 1) + (part < 0));
            rest.remove_prefix(close + 1);
        } else {
            text += rest[0];
            rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

void TimerManager::SetTimer(const std::string& key, DateTime destTime) {
    std::shared_ptr<Timer>& timer = cachedTimers[key];
    if (timer)
        timer->Init(destTime);
    else
        timer = std::make_shared<Timer>(destTime);
    Prefs::SetString(key, timer->DestTimeString());
    Prefs::Save();
}

std::shared_ptr<Timer> TimerManager::GetTimer(const std::string& key) {
    if (const auto cached = cachedTimers.find(key); cached != cachedTimers.end()) return cached->second;
    const auto stored = SafeConvertUtil::ParseFreeForm(Prefs::GetString(key));
    return stored ? std::make_shared<Timer>(*stored) : nullptr;
}

}  // namespace Utility
