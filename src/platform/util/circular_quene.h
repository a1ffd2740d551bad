#pragma once

#include <deque>

#include "platform/diagnostics/debugger.h"

// A list that keeps only its newest entries.
template <class T>
class CircularQuene : public std::deque<T> {
public:
    explicit CircularQuene(int maxCount) : count(maxCount) {}

    int Count() const { return static_cast<int>(this->size()); }
    int MaxCount() const { return count; }
    // Does not trim the list.
    void SetMaxCount(int maxCount) { count = maxCount; }

    // Drops at most one old entry.
    void Add(T variable) {
        this->push_back(std::move(variable));
        if (Count() > count) this->pop_front();
    }

    // Takes out the newest entry; an empty list gives an empty value.
    T Pop() {
        if (!Debugger::Assert(!this->empty(), "CircularQuene.Pop list is empty")) return T();
        T newest = std::move(this->back());
        this->pop_back();
        return newest;
    }

private:
    int count;
};
