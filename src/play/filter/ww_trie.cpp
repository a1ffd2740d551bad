/*
 * Stores words as paths of upper-case letters that share a common start, so CAR after CAT adds
 * only an R, while Find matches its key exactly as given.
 */
#include "play/filter/ww_trie.h"

#include "engine/base/strings.h"

bool WWTrie::Add(WWTrie& root, std::string_view value) {
    if (value.empty()) return false;
    WWTrie* node = &root;
    for (const char letter : Strings::ToUpper(value)) {
        auto& next = node->child[letter];
        if (!next) next = std::make_unique<WWTrie>(letter);
        node = next.get();
    }
    node->isEnd = true;
    return true;
}

const WWTrie* WWTrie::Find(char key) const {
    const auto found = child.find(key);
    return found == child.end() ? nullptr : found->second.get();
}
