/*
 * Converts StoreType to and from its name, label and abbreviation. Each kind of text is an array
 * in enumerator order, so one lookup by index and one search serve all three. FromName leaves an
 * unknown text to its caller, while FromLabel and FromAbbr report it through an assert and go on
 * with None.
 */
#include "platform/config/store_type.h"

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace StoreTypeExtensions {
namespace {

using Constants::StoreTexts;

// The position is the value, so a change to StoreType has to be made here and in both arrays of
// Constants, in the same place.
constexpr StoreTexts kNames{"None",        "AppleStore",   "GoogleStore",       "AmazonStore",
                            "MacAppStore", "WindowsStore", "WindowsStandAlone", "LinuxStandAlone"};

std::string_view TextOf(const StoreTexts& texts, StoreType storeType) {
    // A negative value turns into a huge index here, so the one comparison below catches values
    // off either end.
    const auto index = static_cast<size_t>(storeType);
    return index < texts.size() ? texts[index] : std::string_view();
}

std::optional<StoreType> Find(const StoreTexts& texts, std::string_view text) {
    // The first match wins and its index becomes the result: "GO" among the abbreviations matches
    // "go" at index 2, which is GoogleStore.
    for (size_t i = 0; i < texts.size(); ++i)
        if (Strings::EqualsIgnoreCase(texts[i], text)) return static_cast<StoreType>(i);
    return std::nullopt;
}

StoreType FindOrComplain(const StoreTexts& texts, std::string_view text, std::string_view complaint) {
    const auto found = Find(texts, text);
    Debugger::Assert(
        found.has_value(),
        fmt::format("{}{}. It may perform actions that are not appropriate for the current store", complaint, text));
    // The assert does not stop the program, so a result is still needed. The text "none" is found
    // at index 0 and gives None without a complaint.
    return found.value_or(StoreType::None);
}

}  // namespace

std::string_view ToName(StoreType storeType) { return TextOf(kNames, storeType); }
std::string_view ToLabel(StoreType storeType) { return TextOf(Constants::storeLabels, storeType); }
std::string_view ToAbbr(StoreType storeType) { return TextOf(Constants::storeAbbr, storeType); }

std::optional<StoreType> FromName(std::string_view name) { return Find(kNames, name); }

StoreType FromLabel(std::string_view argLabel) {
    return FindOrComplain(Constants::storeLabels, argLabel, "Unknown StoreLabel: ");
}

StoreType FromAbbr(std::string_view argAbbr) {
    return FindOrComplain(Constants::storeAbbr, argAbbr, "Unknown StoreAbbr: ");
}

}  // namespace StoreTypeExtensions
