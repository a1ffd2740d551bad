#pragma once

#include <map>
#include <memory>
#include <string_view>

// A node of a prefix tree of upper-case words.
class WWTrie {
public:
    explicit WWTrie(char data = '/') : data(data) {}

    // False for an empty word, which changes nothing.
    static bool Add(WWTrie& root, std::string_view value);

    // The node that follows with this letter, or null.
    const WWTrie* Find(char key) const;
    char Data() const { return data; }
    // Whether a word ends here.
    bool IsEnd() const { return isEnd; }
    bool HasChild() const { return !child.empty(); }

private:
    char data;
    bool isEnd = false;
    std::map<char, std::unique_ptr<WWTrie>> child;
};
