#pragma once

#include <ranges>

namespace Kestrova::AotSafe {

// Hands each element, converted to T, to the action. No collection is as good as an empty one.
template <class T, std::ranges::range Collection, class Visit>
void ForEach(const Collection* enumerable, Visit action) {
    if (!enumerable) return;
    for (const auto& element : *enumerable) action(static_cast<T>(element));
}

}  // namespace Kestrova::AotSafe
