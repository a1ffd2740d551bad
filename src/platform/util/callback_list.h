#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Callbacks that start-up runs one at a time, each under the name that its log line gives: "Type.Operation".
template <class Signature>
class CallbackList {
public:
    struct Entry {
        std::string name;
        std::function<Signature> callback;
    };

    void Add(std::string name, std::function<Signature> callback) {
        if (callback) entries.push_back({std::move(name), std::move(callback)});
    }

    // The first of that name.
    void Remove(const std::string& name) {
        if (const auto found = std::ranges::find(entries, name, &Entry::name); found != entries.end())
            entries.erase(found);
    }

    std::vector<Entry> Snapshot() const { return entries; }

private:
    std::vector<Entry> entries;
};
