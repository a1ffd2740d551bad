#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The pair kerning of an OpenType GPOS table, which FreeType does not read. A damaged table kerns nothing.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> gpos);

    // In the font's units.
    int Between(unsigned left, unsigned right) const;

private:
    // Places are byte offsets into the table.
    unsigned Number(size_t place) const;
    size_t Follow(size_t start, size_t field) const { return start + Number(start + field); }
    void AddLookup(size_t lookup);
    std::optional<size_t> RangeHolding(size_t table, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> bytes;
    // The places of each lookup's subtables.
    std::vector<std::vector<size_t>> lookups;
};

}  // namespace engine
