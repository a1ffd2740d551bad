/*
 * Derives a word's dictionary resource name and converts word lists between text and a sorted set.
 */
#include "data/levels/word_list.h"

#include "engine/base/strings.h"

namespace WordList {

std::string PrefixOf(std::string_view word) { return Strings::ToLower(Strings::Left(word, 2)); }

std::string ResourceName(std::string_view prefix) { return "DivideDic/" + std::string(prefix) + ".Dictionary.bin"; }

Words Read(std::string_view text) {
    Words words;
    for (const std::string& line : Strings::Split(text, '\n')) words.insert(Strings::Trim(line));
    // Lines that are blank after trimming collapse into one entry in the set, so one erase is
    // enough.
    words.erase("");
    return words;
}

std::string Write(const Words& words) {
    std::string text;
    for (const std::string& word : words) text += word + '\n';
    return text;
}

}  // namespace WordList
