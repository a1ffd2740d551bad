#pragma once

#include <functional>
#include <iterator>
#include <optional>

// A sequence whose elements are made while it is walked, so that it may be endless. Each walk starts afresh.
template <class T>
class LazySequence {
public:
    // Gives the next element of one walk, or nothing at its end.
    using Walk = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Walk walk) : next(std::move(walk)), current(next()) {}

        const T& operator*() const { return *current; }
        Iterator& operator++() {
            current = next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !current; }

    private:
        Walk next;
        std::optional<T> current;
    };

    // Every walk works on its own copy of this one.
    explicit LazySequence(Walk unstarted) : unstarted(std::move(unstarted)) {}

    Iterator begin() const { return Iterator(unstarted); }
    std::default_sentinel_t end() const { return {}; }

private:
    Walk unstarted;
};
