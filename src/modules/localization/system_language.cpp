#include "modules/localization/system_language.h"

#include <algorithm>

#include "device/system.h"
#include "engine/base/strings.h"

namespace Languages {
namespace {

struct Entry {
    std::string_view name;
    // The locales' language codes.
    std::string_view codes;
};

constexpr Entry kLanguages[] = {{"Afrikaans", "af"},
                                {"Arabic", "ar"},
                                {"Basque", "eu"},
                                {"Belarusian", "be"},
                                {"Bulgarian", "bg"},
                                {"Catalan", "ca"},
                                {"Chinese", ""},
                                {"Czech", "cs"},
                                {"Danish", "da"},
                                {"Dutch", "nl"},
                                {"English", "en"},
                                {"Estonian", "et"},
                                {"Faroese", "fo"},
                                {"Finnish", "fi"},
                                {"French", "fr"},
                                {"German", "de"},
                                {"Greek", "el"},
                                {"Hebrew", "he,iw"},
                                {"Hungarian", "hu"},
                                {"Icelandic", "is"},
                                {"Indonesian", "id,in"},
                                {"Italian", "it"},
                                {"Japanese", "ja"},
                                {"Korean", "ko"},
                                {"Latvian", "lv"},
                                {"Lithuanian", "lt"},
                                {"Norwegian", "no,nb,nn"},
                                {"Polish", "pl"},
                                {"Portuguese", "pt"},
                                {"Romanian", "ro"},
                                {"Russian", "ru"},
                                {"SerboCroatian", "sh,sr,hr,bs"},
                                {"Slovak", "sk"},
                                {"Slovenian", "sl"},
                                {"Spanish", "es"},
                                {"Swedish", "sv"},
                                {"Thai", "th"},
                                {"Turkish", "tr"},
                                {"Ukrainian", "uk"},
                                {"Vietnamese", "vi"},
                                {"ChineseSimplified", "zh"},
                                {"ChineseTraditional", ""},
                                {"Hindi", "hi"},
                                {"Unknown", ""}};
static_assert(std::size(kLanguages) == static_cast<int>(SystemLanguage::Unknown) + 1);

SystemLanguage FromNumber(int64_t number) {
    return number >= 0 && number < std::ssize(kLanguages) ? static_cast<SystemLanguage>(number)
                                                          : SystemLanguage::Unknown;
}

SystemLanguage FirstWhere(auto condition) {
    return FromNumber(std::ranges::find_if(kLanguages, condition) - kLanguages);
}

}  // namespace

SystemLanguage OfDevice() {
    const device::Locale locale = device::System::Get().DefaultLocale();
    const bool writesTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    if (locale.language == "zh" && writesTraditional) return SystemLanguage::ChineseTraditional;
    return FirstWhere(
        [&](const Entry& entry) { return std::ranges::count(Strings::Split(entry.codes, ','), locale.language) > 0; });
}

std::string_view NameOf(SystemLanguage language) {
    return kLanguages[static_cast<int>(FromNumber(static_cast<int>(language)))].name;
}

SystemLanguage Parse(std::string_view text) {
    if (const auto number = Strings::ToInt(text)) return FromNumber(*number);
    return FirstWhere([name = Strings::Trim(text)](const Entry& entry) { return entry.name == name; });
}

}  // namespace Languages
