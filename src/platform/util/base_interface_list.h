#pragma once

#include <algorithm>
#include <vector>

// An ordered list of listeners, which a subclass walks with an action.
template <class T>
class BaseInterfaceList {
public:
    void Add(T newItem) { list.push_back(std::move(newItem)); }

    void Remove(const T& item) {
        if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
    }

protected:
    // Over a snapshot, so the action may add and remove.
    template <class Visit, class... Arguments>
    void Traverse(Visit updateZone, const Arguments&... arguments) const {
        for (auto snapshot = list; auto& entry : snapshot) updateZone(entry, arguments...);
    }

private:
    std::vector<T> list;
};
