#pragma once

#include <string>
#include <string_view>

class Sprite;

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

// The older string tables: CSV with the keys in the first row, and a row for each language. The language and the
// tables "platformCommonText" and "StringTable" are fixed at first use.
namespace Locale {

LocaleType Current();
std::string_view Name();
// The key itself when it has no text.
std::string GetString(std::string_view key);
// Adds a table; false when the resource is missing.
bool LoadStringTable(std::string_view resName);
// The language never changes within a run.
inline void ReloadLocale() {}

}  // namespace Locale

// One text in all five languages.
struct LocaleString {
    // In the current one.
    const std::string& ToString() const;
    explicit operator std::string() const { return ToString(); }

    // The locale is a name such as "DE"; any other changes nothing.
    void Set(std::string_view locale, const std::string& value);
    void SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }

    std::string EN, SE, DK, NO, DE;
};

using LocaleSprite = Sprite;
