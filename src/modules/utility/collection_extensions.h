#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/random.h"
#include "modules/utility/lazy_sequence.h"
#include "platform/diagnostics/debugger.h"

namespace VantorModule::Utility {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <std::ranges::input_range Range>
std::vector<ElementOf<Range>> ToList(const Range& range) {
    std::vector<ElementOf<Range>> list;
    for (const auto& element : range) list.push_back(element);
    return list;
}

namespace CollectionExtension {

// A generator apart from the game's shared stream.
RandomSource& RandomCache();

bool IsEmpty(const auto& collection) { return std::ranges::begin(collection) == std::ranges::end(collection); }

// Every walk has an order of its own. The generator must outlast the sequence.
template <class Range>
LazySequence<ElementOf<Range>> Shuffle(const Range& collection, RandomSource& random = RandomCache()) {
    return LazySequence<ElementOf<Range>>([list = ToList(collection), &random, next = size_t{0}]() mutable {
        if (next == 0) random.Shuffle(list);
        return next < list.size() ? std::optional(list[next++]) : std::nullopt;
    });
}

}  // namespace CollectionExtension

// What needs an element logs an error for an empty sequence, and gives nothing.
namespace EnumerableExtension {

bool ContainsRange(const auto& target, const auto& other) {
    return std::ranges::all_of(
        other, [&](const auto& element) { return std::ranges::find(target, element) != std::ranges::end(target); });
}

bool IsSubsetOf(const auto& target, const auto& other) { return ContainsRange(other, target); }

template <class Range>
void ForEach(const Range& source, const std::function<void(const ElementOf<Range>&)>& action) {
    for (const auto& element : source) CallIfSet(action, element);
}

std::string Join(const auto& arr, std::string_view separator) { return fmt::format("{}", fmt::join(arr, separator)); }
std::string Join(const auto& arr, char separator) { return Join(arr, std::string_view(&separator, 1)); }

// The earliest element whose key no other comes before.
template <class Range>
std::optional<ElementOf<Range>> FirstBy(const Range& source, auto keySelector, auto comesBefore) {
    const auto list = ToList(source);
    if (!list.empty()) return *std::ranges::min_element(list, comesBefore, keySelector);
    Debugger::Error("Sequence contains no elements");
    return std::nullopt;
}

auto MaxBy(const auto& source, auto keySelector) { return FirstBy(source, keySelector, std::ranges::greater()); }
auto MinBy(const auto& source, auto keySelector) { return FirstBy(source, keySelector, std::ranges::less()); }

template <class Range>
std::optional<ElementOf<Range>> PickRandom(const Range& arr) {
    const int count = static_cast<int>(std::ranges::distance(arr));
    if (count > 0) return *std::ranges::next(std::ranges::begin(arr), Random::Range(0, count));
    Debugger::Error("리스트가 null이거나 인자가 없습니다.");
    return std::nullopt;
}

template <class Range>
ElementOf<Range> PickRandomOrDefault(const Range& arr) {
    return CollectionExtension::IsEmpty(arr) ? ElementOf<Range>{} : *PickRandom(arr);
}

// The elements over and over; the validator is asked before each. An empty target gives an empty sequence.
template <class Range>
LazySequence<ElementOf<Range>> RepeatWhile(const Range& target, std::function<bool()> continueValidator) {
    return LazySequence<ElementOf<Range>>([list = ToList(target), continueValidator, next = size_t{0}]() mutable {
        return !list.empty() && continueValidator() ? std::optional(list[next++ % list.size()]) : std::nullopt;
    });
}

auto RepeatUntil(const auto& target, std::function<bool()> stopValidator) {
    return RepeatWhile(target, std::not_fn(std::move(stopValidator)));
}

auto RepeatInfinitely(const auto& target) {
    return RepeatWhile(target, [] { return true; });
}

}  // namespace EnumerableExtension

// The neighbours of an item's first occurrence. All throw std::invalid_argument for an item that is not in the list.
namespace ListExtension {

template <class List>
std::optional<ElementOf<List>> Neighbour(const List& list, const ElementOf<List>& item, int step) {
    const auto found = std::ranges::find(list, item);
    if (found == std::ranges::end(list)) throw std::invalid_argument("포함된 아이템이 아닙니다.");
    const auto index = found - std::ranges::begin(list) + step;
    return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

template <class List>
ElementOf<List> NextOf(const List& list, const ElementOf<List>& item) {
    if (auto next = Neighbour(list, item, 1)) return *next;
    throw std::invalid_argument("마지막 아이템입니다.");
}

template <class List>
ElementOf<List> PrevOf(const List& list, const ElementOf<List>& item) {
    if (auto previous = Neighbour(list, item, -1)) return *previous;
    throw std::invalid_argument("첫 번째 아이템입니다.");
}

template <class List>
ElementOf<List> NextOrDefault(const List& list, const ElementOf<List>& item) {
    return Neighbour(list, item, 1).value_or(ElementOf<List>{});
}

template <class List>
ElementOf<List> PrevOrDefault(const List& list, const ElementOf<List>& item) {
    return Neighbour(list, item, -1).value_or(ElementOf<List>{});
}

template <class List>
ElementOf<List> NextOrFirst(const List& list, const ElementOf<List>& item) {
    const auto next = Neighbour(list, item, 1);
    return next ? *next : list[0];
}

template <class List>
ElementOf<List> PrevOrLast(const List& list, const ElementOf<List>& item) {
    const auto previous = Neighbour(list, item, -1);
    return previous ? *previous : list[std::size(list) - 1];
}

}  // namespace ListExtension

// Steps through an enumeration, given its members in ascending order.
namespace EnumExtension {

// A value that is no member leads to the first.
template <class Enum, size_t count>
Enum NextOrFirst(Enum src, const Enum (&members)[count]) {
    return std::ranges::count(members, src) > 0 ? ListExtension::NextOrFirst(members, src) : members[0];
}

// A value that is no member is logged and leads to the last.
template <class Enum, size_t count>
Enum PrevOrLast(Enum src, const Enum (&members)[count]) {
    if (std::ranges::count(members, src) > 0) return ListExtension::PrevOrLast(members, src);
    Debugger::Error("{} is no member of its enumeration", static_cast<int64_t>(src));
    return members[count - 1];
}

}  // namespace EnumExtension

}  // namespace VantorModule::Utility
