#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/levels/word_list.h"
#include "play/filter/ww_trie.h"

namespace levels {

// The words that matter on a board besides its own, all in upper case.
struct Lexicon {
    Lexicon(const std::filesystem::path& scowlFolder, const std::vector<std::string>& forbiddenWords);

    WWTrie forbidden;
    // What the pro mode accepts as an extra word: common, of three letters or more, and not forbidden.
    WWTrie extraWords;
    // The same words by their two-letter prefix.
    std::map<std::string, WordList::Words> dictionaries;
};

// Every spelling that we accept for a theme's word, place names included.
WordList::Words ReadSpellings(const std::filesystem::path& scowlFolder);

// Not empty, and nothing but A to Z.
bool IsCapitals(std::string_view text);

}  // namespace levels
