/*
 * Writes console messages inside a colour tag, after a prefix line if that is switched on. Both
 * settings are read from the preferences at every message, so a change takes effect with the next
 * one.
 */
#include "modules/utility/colored_debug.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/io/prefs.h"

namespace Utility::ColoredDebug {
namespace {

constexpr char kEnablePrefixKey[] = "ColoredDebug_EnablePrefix";
constexpr char kPrefixKey[] = "ColoredDebug_Prefix";
// Indexed by DebugColor, so the order must match its members: Red is 6 and gives D77265.
constexpr std::string_view kColorCodes[] = {"00FFFF", "00FF22", "FFFF00", "FFFFFF", "FAD656", "C99BFF", "D77265"};

void WriteLine(std::string_view text, std::string_view code) {
    Console::Info(fmt::format("<color=#{0}>{1}</color>", code, text));
}

}  // namespace

bool EnablePrefix() { return Prefs::GetInt(kEnablePrefixKey) == 1; }
void SetEnablePrefix(bool isEnabled) { Prefs::SetInt(kEnablePrefixKey, isEnabled); }
std::string Prefix() { return Prefs::GetString(kPrefixKey, "#####################"); }
void SetPrefix(std::string_view prefix) { Prefs::SetString(kPrefixKey, prefix); }

void Log(std::string_view message, DebugColor color) {
    const auto index = static_cast<size_t>(color);
    // A negative value turns into a huge index in the cast, so this one test catches both ends.
    if (index >= std::size(kColorCodes)) throw std::out_of_range("color");
    Log(message, kColorCodes[index]);
}

void Log(std::string_view message, std::string_view htmlColorCode) {
    if (EnablePrefix()) WriteLine(Prefix(), htmlColorCode);
    WriteLine(message, htmlColorCode);
}

}  // namespace Utility::ColoredDebug
