#include "modules/localization/locale.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/base/console.h"
#include "engine/io/resources.h"
#include "modules/core/csv.h"
#include "modules/localization/system_language.h"

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocaleInfo {
    LocaleType type;
    std::string_view name;
    SystemLanguage language;
    std::string LocaleString::*text;
};

constexpr LocaleInfo kLocales[] = {{LocaleType::EN, "EN", SystemLanguage::English, &LocaleString::EN},
                                   {LocaleType::SE, "SE", SystemLanguage::Swedish, &LocaleString::SE},
                                   {LocaleType::DK, "DK", SystemLanguage::Danish, &LocaleString::DK},
                                   {LocaleType::NO, "NO", SystemLanguage::Norwegian, &LocaleString::NO},
                                   {LocaleType::DE, "DE", SystemLanguage::German, &LocaleString::DE}};

const LocaleInfo& CurrentLocale() {
    static const auto found = std::ranges::find(kLocales, Languages::OfDevice(), &LocaleInfo::language);
    return found == std::end(kLocales) ? kLocales[0] : *found;
}

bool LoadInto(Table& table, std::string_view resName) {
    const auto text = Resources::Read(resName);
    if (!text) {
        Console::Warning(fmt::format("stringTable [{}] not found", resName));
        return false;
    }

    std::istringstream stream(*text);
    Core::CsvFileReader reader(stream);
    Core::CsvRow header, row;
    reader.ReadRow(header);
    // Without a row for this language, the last one serves.
    while (reader.ReadRow(row))
        if (row.front() == Locale::Name()) break;

    const size_t paired = std::min(header.size(), row.size());
    for (size_t i = 1; i < paired; ++i) table.emplace(header[i], row[i]);
    if (header.size() != row.size())
        Console::Error("Miss match Locale String Table : " + (paired < header.size() ? header[paired] : row[paired]));
    return true;
}

Table& StringTable() {
    static Table table = [] {
        Table loaded;
        for (const char* name : {"platformCommonText", "StringTable"}) LoadInto(loaded, name);
        return loaded;
    }();
    return table;
}

}  // namespace

LocaleType Locale::Current() { return CurrentLocale().type; }

std::string_view Locale::Name() { return CurrentLocale().name; }

std::string Locale::GetString(std::string_view key) {
    const auto found = StringTable().find(key);
    return found == StringTable().end() ? std::string(key) : found->second;
}

bool Locale::LoadStringTable(std::string_view resName) { return LoadInto(StringTable(), resName); }

const std::string& LocaleString::ToString() const { return this->*CurrentLocale().text; }

void LocaleString::Set(std::string_view locale, const std::string& value) {
    for (const LocaleInfo& info : kLocales)
        if (info.name == locale) this->*info.text = value;
}
