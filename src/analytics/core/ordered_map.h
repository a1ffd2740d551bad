#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Named values in the order of adding, which is their order on the wire.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> given) {
        for (const auto& [key, value] : given) Add(key, value);
    }

    // Throws std::invalid_argument for a key that is taken.
    void Add(std::string key, Value value) {
        if (Contains(key)) throw std::invalid_argument("The key is already present: " + key);
        entries.emplace_back(std::move(key), std::move(value));
    }

    // A key that is taken keeps its place.
    void Set(std::string key, Value value) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        if (found == entries.end())
            entries.emplace_back(std::move(key), std::move(value));
        else
            found->second = std::move(value);
    }

    void Remove(std::string_view key) {
        std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
    }

    // Null when there is none.
    const Value* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    const std::vector<Entry>& Entries() const { return entries; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

using TextMap = OrderedMap<std::string>;
