#pragma once

#include <map>

#include "data/levels/word_list.h"
#include "platform/util/singleton.h"

// The pro mode's extra-word dictionaries, loaded one two-letter prefix at a time and kept for the run.
class Vocabulary final : public Singleton<Vocabulary> {
public:
    // A prefix without a dictionary is passed over.
    void LoadVocabulary(std::string_view alphabet);
    // Whether a loaded dictionary holds the word in exactly this case. Words have three letters or more.
    bool IsExtraWord(std::string_view word) const;

private:
    std::map<std::string, WordList::Words> vocabularys;
};
