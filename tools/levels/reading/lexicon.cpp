/*
 * Loads SCOWL word lists into the structures that the board and word checks search. Both the
 * Lexicon constructor and ReadSpellings draw on ReadScowl, which hands over upper-case words one
 * by one; the first keeps common words only, the second takes rarer ones and names too.
 */
#include "levels/reading/lexicon.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/strings.h"
#include "levels/reading/sheet.h"

namespace levels {
namespace {

// SCOWL sorts its words into lists by how rare they are.
constexpr int kRarities[] = {10, 20, 35, 40, 50, 55, 60, 70};
constexpr int kCommon = 40;
constexpr int kAcceptable = 70;

// Calls `take` with every plain word of one kind of list: "words" are in lower case, "upper" ones are names.
void ReadScowl(const std::filesystem::path& folder, std::string_view kind, int maxRarity, const auto& take) {
    for (const char* variety : {"english", "american"}) {
        for (const int rarity : kRarities) {
            const auto file = folder / fmt::format("{}-{}.{}", variety, kind, rarity);
            // A missing list is skipped without an error, since not each mix of variety, kind and
            // rarity has a file.
            if (rarity > maxRarity || !std::filesystem::exists(file)) continue;
            std::istringstream lines(ReadFile(file));
            // Drops entries such as "cat's", whose apostrophe fails IsCapitals.
            for (std::string line; std::getline(lines, line);)
                if (std::string word = Strings::ToUpper(line); IsCapitals(word)) take(std::move(word));
        }
    }
}

}  // namespace

Lexicon::Lexicon(const std::filesystem::path& scowlFolder, const std::vector<std::string>& forbiddenWords) {
    WordList::Words unwanted;
    for (const std::string& word : forbiddenWords) {
        WWTrie::Add(forbidden, word);
        // Adding the plural keeps CATS out of the extra words when CAT is forbidden. The forbidden
        // trie itself gets only CAT.
        unwanted.insert({word, word + 'S'});
    }
    ReadScowl(scowlFolder, "words", kCommon, [&](std::string word) {
        if (word.size() < 3 || unwanted.contains(word)) return;
        WWTrie::Add(extraWords, word);
        dictionaries[WordList::PrefixOf(word)].insert(word);
    });
    // ReadScowl passes over missing files, so a wrong folder would otherwise show up only as an
    // empty lexicon.
    if (dictionaries.empty()) throw ContentError("no word lists in " + scowlFolder.string());
}

WordList::Words ReadSpellings(const std::filesystem::path& scowlFolder) {
    WordList::Words spellings;
    for (const char* kind : {"words", "upper", "proper-names"})
        ReadScowl(scowlFolder, kind, kAcceptable, [&](std::string word) { spellings.insert(std::move(word)); });
    return spellings;
}

bool IsCapitals(std::string_view text) {
    // all_of is true for an empty range, hence the separate test.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace levels
