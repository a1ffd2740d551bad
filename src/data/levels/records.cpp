/*
 * Keeps named flags as a list searched from the front, and grows the hidden-word book and its
 * bonus flags on demand, so that the current page can be handed out by reference.
 */
#include "data/levels/records.h"

#include <algorithm>

namespace Data {

bool NameFlags::Contains(std::string_view name) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry.first == name; });
}

bool NameFlags::Add(std::string name, bool flag) {
    // A repeated name keeps its first flag and its place.
    if (Contains(name)) return false;
    entries.emplace_back(std::move(name), flag);
    return true;
}

bool NameFlags::Remove(std::string_view name) {
    return std::erase_if(entries, [&](const auto& entry) { return entry.first == name; }) > 0;
}

int SaveData::CurrentBookIndex() {
    auto& pages = Ensure(hiddenWordsBook);
    if (pages.empty()) pages.emplace_back();
    return static_cast<int>(pages.size()) - 1;
}

std::vector<std::string>& SaveData::CurrentHiddenWordsBook() {
    const int current = CurrentBookIndex();
    return (*hiddenWordsBook)[current];
}

std::vector<bool>& SaveData::CurrentIsClearHiddenWordsBonus() {
    const size_t current = CurrentBookIndex();
    auto& flagsByPage = Ensure(isClearHWBonusByBook);
    // With three pages and one set of flags this makes three sets; max keeps longer data from
    // being cut.
    flagsByPage.resize(std::max(flagsByPage.size(), current + 1));
    for (auto& flags : flagsByPage) flags.resize(std::max(flags.size(), kBonusStepsPerBook));
    return flagsByPage[current];
}

}  // namespace Data
