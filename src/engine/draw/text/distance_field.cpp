#include "engine/draw/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/draw/paint/color_math.h"

// The edge is found, to a fraction of a pixel, wherever it crosses a row or a column of the source. Each texel then
// takes the exact distance to the nearest of those points.
namespace engine::DistanceField {
namespace {

constexpr float kFar = 1e9f;
constexpr float kHalfCovered = 127.5f;

int SourcePixelOf(int texel) { return texel * kOversampling + kOversampling / 2; }
int TexelsHolding(int pixels) { return int(std::ceil(float(pixels) / kOversampling)); }

// A grid as parallel lines: its rows, or its columns.
template <class T>
struct Lines {
    T& At(int line, int along) const { return cells[line * lineStep + along * cellStep]; }
    Lines Transposed() const { return {cells, length, count, cellStep, lineStep}; }

    T* cells;
    int count, length;
    int lineStep, cellStep;
};

// Where the source is not all blank.
struct Covered {
    Covered Transposed() const { return {firstAlong, endAlong, firstLine, endLine}; }

    int firstLine, endLine;
    int firstAlong, endAlong;
};

// The crossings of each line that has any, all in one list: the helpers that make glyphs side by side share a heap,
// and a list for each line would have them wait for one another.
struct Crossings {
    struct Line {
        int line;
        size_t first, end;
    };

    std::span<const float> Of(const Line& line) const {
        return std::span(at).subspan(line.first, line.end - line.first);
    }

    std::vector<float> at;
    std::vector<Line> lines;
};

Crossings FindCrossings(const Lines<uint8_t>& source, const Covered& covered) {
    // The blank cells just outside the covered ones may border an edge.
    const int firstAlong = std::max(covered.firstAlong - 1, 0),
              lastAlong = std::min(covered.endAlong, source.length - 1);
    Crossings crossings;
    for (int line = covered.firstLine; line < covered.endLine; ++line) {
        const size_t first = crossings.at.size();
        const uint8_t* cell = &source.At(line, firstAlong);
        bool isInside = cell[0] > kHalfCovered;
        for (int along = firstAlong; along < lastAlong; ++along, cell += source.cellStep) {
            const int here = cell[0], next = cell[source.cellStep];
            const bool isNextInside = next > kHalfCovered;
            if (isInside != isNextInside) crossings.at.push_back(along + (kHalfCovered - here) / (next - here));
            isInside = isNextInside;
        }
        if (crossings.at.size() > first) crossings.lines.push_back({line, first, crossings.at.size()});
    }
    return crossings;
}

// The squared distance to one point, as seen along a line: (x - apex)² + height. It is the lowest from `start` on.
struct Parabola {
    float apex, height, start;
};

// Parabolas come by rising apex.
void AddToLowerEnvelope(std::vector<Parabola>& envelope, float apex, float height) {
    float start = -kFar;
    while (!envelope.empty()) {
        const Parabola& last = envelope.back();
        start = (height + apex * apex - last.height - last.apex * last.apex) / (2 * (apex - last.apex));
        if (start > last.start) break;
        envelope.pop_back();
    }
    envelope.push_back({apex, height, start});
}

void LowerToNearestCrossing(const Lines<uint8_t>& source, const Covered& covered,
                            const Lines<float>& squaredDistances) {
    // Beyond this a texel's value is 0 or 255 whatever the distance, so farther crossings need no parabola.
    constexpr float kFarthestShown = float(std::max(kOutside, kInside) * kOversampling);
    constexpr float kMostShownSquare = kFarthestShown * kFarthestShown;
    const Crossings crossed = FindCrossings(source, covered);
    if (crossed.lines.empty()) return;
    // The crossings of a line rise, and so does the position, so the nearest one only ever moves on.
    std::vector<size_t> nearest(crossed.lines.size(), 0);
    std::vector<Parabola> envelope;
    envelope.reserve(crossed.lines.size());
    for (int along = 0; along < squaredDistances.length; ++along) {
        envelope.clear();
        const float position = SourcePixelOf(along);
        for (size_t index = 0; index < crossed.lines.size(); ++index) {
            const std::span<const float> crossings = crossed.Of(crossed.lines[index]);
            size_t& at = nearest[index];
            while (at + 1 < crossings.size() &&
                   std::abs(crossings[at + 1] - position) <= std::abs(crossings[at] - position))
                ++at;
            const float square = (crossings[at] - position) * (crossings[at] - position);
            if (square <= kMostShownSquare) AddToLowerEnvelope(envelope, crossed.lines[index].line, square);
        }
        if (envelope.empty()) continue;
        const Parabola* lowest = &envelope.front();
        const Parabola* const last = &envelope.back();
        for (int line = 0; line < squaredDistances.count; ++line) {
            const float x = SourcePixelOf(line);
            while (lowest != last && lowest[1].start < x) ++lowest;
            float& squared = squaredDistances.At(line, along);
            squared = std::min(squared, (x - lowest->apex) * (x - lowest->apex) + lowest->height);
        }
    }
}

GlyphBitmap BlankFieldAround(const GlyphBitmap& coverage) {
    const int left = -TexelsHolding(-coverage.left) - kOutside, top = TexelsHolding(coverage.top) + kOutside;
    const int width = TexelsHolding(coverage.left + coverage.width) + kOutside - left;
    const int height = top + TexelsHolding(coverage.height - coverage.top) + kOutside;
    return {width, height, left, top, kTexelsPerEm, std::vector<uint8_t>(width * height)};
}

}  // namespace

GlyphBitmap From(const GlyphBitmap& coverage) {
    if (coverage.bytes.empty()) return {};
    GlyphBitmap field = BlankFieldAround(coverage);

    const int width = field.width * kOversampling, height = field.height * kOversampling;
    std::vector<uint8_t> padded(width * height);
    const Lines<uint8_t> source{padded.data(), height, width, width, 1};
    const int left = coverage.left - field.left * kOversampling, top = field.top * kOversampling - coverage.top;
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(&coverage.bytes[y * coverage.width], coverage.width, &source.At(top + y, left));

    std::vector<float> squares(field.bytes.size(), kFar);
    const Lines<float> squaredDistances{squares.data(), field.height, field.width, field.width, 1};
    const Covered covered{top, top + coverage.height, left, left + coverage.width};
    LowerToNearestCrossing(source, covered, squaredDistances);
    LowerToNearestCrossing(source.Transposed(), covered.Transposed(), squaredDistances.Transposed());

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = std::sqrt(squaredDistances.At(y, x)) / kOversampling;
            const bool isInside = source.At(SourcePixelOf(y), SourcePixelOf(x)) > kHalfCovered;
            field.bytes[y * field.width + x] =
                ToByte((kOutside + (isInside ? distance : -distance)) / (kOutside + kInside));
        }
    }
    return field;
}

}  // namespace engine::DistanceField
