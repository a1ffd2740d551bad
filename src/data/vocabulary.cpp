/*
 * Keeps word lists in a map by lower-case prefix, and looks a word up in the list of its own
 * prefix. LoadVocabulary must have run for that prefix before IsExtraWord can find the word.
 */
#include "data/vocabulary.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

void Vocabulary::LoadVocabulary(std::string_view alphabet) {
    Console::Info(fmt::format("--- LoadVoca : {}", alphabet));
    const std::string prefix = Strings::ToLower(alphabet);
    // Spares a second read. A prefix without a resource is not recorded, so it is looked for again
    // at each call.
    if (vocabularys.contains(prefix)) return;
    if (const auto text = Resources::Read(WordList::ResourceName(prefix))) vocabularys[prefix] = WordList::Read(*text);
}

bool Vocabulary::IsExtraWord(std::string_view word) const {
    if (word.size() <= 2) return false;
    const std::string prefix = WordList::PrefixOf(word);
    Console::Info(fmt::format("--- check ex word : {}", word));
    Console::Info("--- check dic : " + prefix);
    const auto dictionary = vocabularys.find(prefix);
    return dictionary != vocabularys.end() && dictionary->second.contains(word);
}
