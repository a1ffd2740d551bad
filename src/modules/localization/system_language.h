#pragma once

#include <string_view>

// The numbers are stored: never reorder.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// clang-format on

namespace Languages {

SystemLanguage OfDevice();
// The enumerator's name.
std::string_view NameOf(SystemLanguage language);
// From a name or a decimal number; Unknown for anything else.
SystemLanguage Parse(std::string_view text);

}  // namespace Languages
