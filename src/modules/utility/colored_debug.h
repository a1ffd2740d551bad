#pragma once

#include <string>
#include <string_view>

namespace Utility {

enum class DebugColor { Cyan, Lime, Yellow, White, Orange, Purple, Red };

// Console lines that stand out. Its two settings live in the preference store.
namespace ColoredDebug {

// Whether the prefix is written as a line of its own before every message.
bool EnablePrefix();
void SetEnablePrefix(bool isEnabled);
std::string Prefix();
void SetPrefix(std::string_view prefix);

// Throws std::out_of_range for a value that is no colour.
void Log(std::string_view message, DebugColor color = DebugColor::Cyan);
// Six hexadecimal digits.
void Log(std::string_view message, std::string_view htmlColorCode);

}  // namespace ColoredDebug
}  // namespace Utility
