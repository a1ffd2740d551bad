/*
 * Looks up the kerning of glyph pairs straight from the bytes of a GPOS table. The constructor
 * walks the feature list once, gathers the lookups that kern features name and keeps the offsets
 * of their pair subtables; Between then searches those for each pair. Reads of the table go
 * through Number, which gives 0 past the end, so a count that is cut off ends its loop.
 */
#include "engine/draw/text/kerning.h"

#include <bit>
#include <set>

namespace engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kAdvanceField = 0x4;
// Packed with the first letter highest, to compare with two big-endian numbers joined.
constexpr unsigned kKernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';

// A value record holds one number for each bit of its format.
size_t RecordSize(unsigned format) { return 2 * std::popcount(format); }

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : bytes(std::move(gpos)) {
    const size_t features = Follow(0, 6), lookupList = Follow(0, 8);
    // Several features may name the same lookup, which must count once. The set also yields them
    // in ascending order, the order in which OpenType applies lookups.
    std::set<unsigned> kerningLookups;
    for (unsigned index = 0; index < Number(features); ++index) {
        const size_t record = 2 + 6 * index;
        if ((Number(features + record) << 16 | Number(features + record + 2)) != kKernTag) continue;
        const size_t feature = Follow(features, record + 4);
        for (unsigned entry = 0; entry < Number(feature + 2); ++entry)
            kerningLookups.insert(Number(feature + 4 + 2 * entry));
    }
    for (unsigned index : kerningLookups) AddLookup(Follow(lookupList, 2 + 2 * index));
}

int KerningTable::Between(unsigned left, unsigned right) const {
    int total = 0;
    for (const auto& subtables : lookups) {
        for (size_t subtable : subtables) {
            // Within a lookup the first subtable that answers wins, even with 0, while the results
            // of different lookups add up.
            const auto adjustment = Adjustment(subtable, left, right);
            if (!adjustment) continue;
            total += *adjustment;
            break;
        }
    }
    return total;
}

unsigned KerningTable::Number(size_t place) const {
    return place + 1 < bytes.size() ? bytes[place] << 8 | bytes[place + 1] : 0;
}

void KerningTable::AddLookup(size_t lookup) {
    auto& subtables = lookups.emplace_back();
    for (unsigned index = 0; index < Number(lookup + 4); ++index) {
        const size_t subtable = Follow(lookup, 6 + 2 * index);
        if (Number(lookup) == kPairLookup) subtables.push_back(subtable);
        // An extension subtable only points to the real one, by a 32-bit offset counted from its
        // own start.
        if (Number(lookup) == kExtensionLookup && Number(subtable + 2) == kPairLookup)
            subtables.push_back(subtable + (Number(subtable + 4) << 16 | Number(subtable + 6)));
    }
}

// Coverage and class tables share their second format: records of a first glyph, a last glyph and a value.
std::optional<size_t> KerningTable::RangeHolding(size_t table, unsigned glyph) const {
    for (unsigned index = 0; index < Number(table + 2); ++index) {
        const size_t range = table + 4 + 6 * index;
        // Ranges are sorted by glyph, so no later one can hold it.
        if (glyph < Number(range)) break;
        if (glyph <= Number(range + 2)) return range;
    }
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
    if (Number(coverage) == 1) {
        for (unsigned index = 0; index < Number(coverage + 2); ++index)
            if (Number(coverage + 4 + 2 * index) == glyph) return index;
    } else if (const auto range = RangeHolding(coverage, glyph)) {
        // The value is the index of the range's first glyph: in a range from 10 to 20 with value
        // 5, glyph 12 has index 5 + 12 - 10 = 7.
        return Number(*range + 4) + glyph - Number(*range);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
    if (Number(classes) == 1) {
        // A glyph below the first one wraps round to a huge number, fails the next test and gets
        // class 0.
        const unsigned index = glyph - Number(classes + 2);
        return index < Number(classes + 4) ? Number(classes + 6 + 2 * index) : 0;
    }
    const auto range = RangeHolding(classes, glyph);
    return range ? Number(*range + 4) : 0;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned left, unsigned right) const {
    const auto covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered) return std::nullopt;
    const unsigned format = Number(subtable + 4);
    const size_t pairSize = RecordSize(format) + RecordSize(Number(subtable + 6));
    const auto advanceAt = [&](size_t record) {
        // The fields of lower bits come first in the record. With format 0x5 one number precedes
        // the advance, so it lies 2 bytes in. The cast restores the sign: 0xFFCE is -50.
        return format & kAdvanceField ? int16_t(Number(record + RecordSize(format & (kAdvanceField - 1)))) : 0;
    };

    const bool isByClass = Number(subtable) == 2;
    if (isByClass) {
        const size_t row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
        // Rows of left classes follow a header of 16 bytes. With 4 right classes and 2 bytes a
        // pair, row 1 and column 2 lie at 16 + (1 * 4 + 2) * 2 = 28. A covered left glyph gets an
        // answer here whatever the right one is.
        return advanceAt(subtable + 16 + (row * Number(subtable + 14) + column) * pairSize);
    }
    const size_t pairs = Follow(subtable, 10 + 2 * *covered);
    for (unsigned index = 0; index < Number(pairs); ++index) {
        const size_t pair = pairs + 2 + index * (2 + pairSize);
        if (Number(pair) == right) return advanceAt(pair + 2);
    }
    return std::nullopt;
}

}  // namespace engine
