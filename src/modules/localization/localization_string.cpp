#include "modules/localization/localization_string.h"

#include <nlohmann/json.hpp>

#include "platform/diagnostics/debugger.h"

std::string LocalizationStringKey::ToString() const {
    return fmt::format("[{0}, {1}]", Languages::NameOf(language), key);
}

std::string LocalizationString::GetString(SystemLanguage language, std::string_view key) const {
    for (const SystemLanguage tried : {language, SystemLanguage::English})
        if (auto text = TryGetString(tried, key)) return *text;
    Debugger::Error("LocalizationString Not Found: {}", key);
    return std::string(key);
}

std::optional<std::string> LocalizationString::TryGetString(SystemLanguage language, std::string_view key) const {
    const auto found = strings.find({language, std::string(key)});
    return found == strings.end() ? std::nullopt : std::optional(found->second);
}

void LocalizationString::LoadStringInfosFromJson(std::string_view jsonText) try {
    std::vector<LocalizationStringInfo> rows;
    for (const auto& row : nlohmann::ordered_json::parse(jsonText))
        rows.push_back({row.at("key"), row.value("values", std::vector<std::string>())});
    LoadStringInfos(rows);
} catch (const nlohmann::ordered_json::exception& error) {
    Debugger::Error("A localization table is unreadable: {}", error.what());
}

void LocalizationString::LoadStringInfos(const std::vector<LocalizationStringInfo>& rows) {
    std::vector<SystemLanguage> columns;
    for (const LocalizationStringInfo& row : rows) {
        if (row.key == "Language")
            std::ranges::transform(row.values, std::back_inserter(columns), Languages::Parse);
        else
            AddRow(row, columns);
    }
}

void LocalizationString::AddRow(const LocalizationStringInfo& row, const std::vector<SystemLanguage>& columns) {
    if (row.values.size() > columns.size()) Debugger::Error("The row '{}' has more texts than languages", row.key);
    for (size_t i = 0; i < std::min(row.values.size(), columns.size()); ++i) {
        const LocalizationStringKey key{columns[i], row.key};
        if (!strings.emplace(key, row.values[i]).second)
            Debugger::Error("exception: stringKey: '{0}', {1}, ", key.ToString(), "it has a text already");
    }
}
