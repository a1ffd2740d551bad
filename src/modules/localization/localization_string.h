#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modules/localization/system_language.h"

struct LocalizationStringKey {
    std::string ToString() const;
    auto operator<=>(const LocalizationStringKey&) const = default;

    SystemLanguage language;
    std::string key;
};

// One row of a table. The row with the key "Language" comes first and names the language of each column.
struct LocalizationStringInfo {
    std::string key;
    std::vector<std::string> values;
};

// Texts by language and key.
class LocalizationString {
public:
    // Falls back on English, and then, with an error in the log, on the key itself.
    std::string GetString(SystemLanguage language, std::string_view key) const;
    // In that language only.
    std::optional<std::string> TryGetString(SystemLanguage language, std::string_view key) const;

    // Each adds one table; of two texts for one key the first stays. The JSON is an array of rows, and an unreadable
    // one is logged.
    void LoadStringInfosFromJson(std::string_view jsonText);
    void LoadStringInfos(const std::vector<LocalizationStringInfo>& rows);
    void ClearStringInfos() { strings.clear(); }

private:
    void AddRow(const LocalizationStringInfo& row, const std::vector<SystemLanguage>& columns);

    std::map<LocalizationStringKey, std::string> strings;
};
