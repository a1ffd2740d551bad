#pragma once

#include "engine/base/random.h"
#include "engine/tween/tween.h"

// How every list of words appears: its entries play their start animations one after another, in a random order.
template <class Entry>
Sequence PopInShuffled(Owner owner, std::vector<Entry> entries) {
    constexpr float kInterval = 0.06f;
    Random::Source().Shuffle(entries);
    const Sequence sequence(owner);
    for (size_t i = 0; i < entries.size(); ++i)
        sequence.Insert(static_cast<float>(i) * kInterval, entries[i]->PlayStartAnimation());
    return sequence;
}
