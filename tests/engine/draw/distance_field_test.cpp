/*
 * Checks the distance field made from a glyph's coverage against a slow but simple one. The slow
 * version lists every place where the shape's edge crosses between two source pixels and measures
 * each texel against the whole list. Both must agree to the byte for shapes with a hole, a gap, a
 * thin stroke and no empty pixel at all.
 */
#include "engine/draw/text/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/draw/paint/color_math.h"

using namespace engine;
using namespace engine::DistanceField;

namespace {

// Half of 255, so no byte lies exactly on the edge: 127 is outside and 128 inside.
constexpr float kHalfCovered = 127.5f;

// Coverage from a shape given as the share of each pixel that it covers, with the pen at the top left.
GlyphBitmap Coverage(int width, int height, const std::function<float(float, float)>& share) {
    GlyphBitmap coverage{width, height, 5, height - 7, kTexelsPerEm * kOversampling, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) coverage.bytes.push_back(ToByte(share(x + 0.5f, y + 0.5f)));
    return coverage;
}

// Each edge is a ramp one pixel wide. With an outer radius of 70, a distance of 69.4 gives a share
// of 0.6.
float Ring(float x, float y, float middle, float outer, float inner) {
    const float distance = std::hypot(x - middle, y - middle);
    return std::clamp(outer - distance, 0.f, 1.f) * std::clamp(distance - inner, 0.f, 1.f);
}

// Each texel measured against every edge crossing of the source at once.
GlyphBitmap SlowField(const GlyphBitmap& coverage) {
    // Only the size and place are taken from the field under test; all bytes are replaced below.
    const GlyphBitmap field = From(coverage);
    const int width = field.width * kOversampling, height = field.height * kOversampling;
    // Where the coverage begins within the field's area, in source pixels. Left grows to the right
    // but top grows upwards, hence the opposite order.
    const int left = coverage.left - field.left * kOversampling, top = field.top * kOversampling - coverage.top;
    const auto source = [&](int x, int y) -> float {
        x -= left;
        y -= top;
        // Beyond the bitmap nothing is covered, so a shape that fills it still has edges all
        // round.
        return x < 0 || y < 0 || x >= coverage.width || y >= coverage.height ? 0
                                                                             : coverage.bytes[y * coverage.width + x];
    };
    std::vector<std::pair<float, float>> crossings;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float here = source(x, y);
            // Looking only right and down meets each pair of neighbours once.
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
                const float next = source(x + dx, y + dy);
                if (x + dx >= width || y + dy >= height || (here > kHalfCovered) == (next > kHalfCovered)) continue;
                // The place between the two centres where coverage passes one half: from 0 to 170
                // it is 0.75 of the way. The values lie on different sides of the half, so the
                // divisor is not zero.
                const float along = (kHalfCovered - here) / (next - here);
                crossings.emplace_back(x + dx * along, y + dy * along);
            }
        }
    }

    GlyphBitmap slow = field;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int centreX = x * kOversampling + kOversampling / 2, centreY = y * kOversampling + kOversampling / 2;
            // Stands for "no edge near" until a crossing is closer. Squares are compared, and the
            // root is taken once.
            float squared = 1e9f;
            for (const auto& [crossingX, crossingY] : crossings)
                squared = std::min(squared, (crossingX - centreX) * (crossingX - centreX) +
                                                (crossingY - centreY) * (crossingY - centreY));
            // Crossings are in source pixels, the field's range in texels.
            const float distance = std::sqrt(squared) / kOversampling;
            const bool isInside = source(centreX, centreY) > kHalfCovered;
            slow.bytes[y * field.width + x] =
                ToByte((kOutside + (isInside ? distance : -distance)) / (kOutside + kInside));
        }
    }
    return slow;
}

}  // namespace

TEST(DistanceField, EachTexelHoldsTheDistanceToTheNearestEdge) {
    const std::pair<const char*, GlyphBitmap> shapes[] = {
        {"ring", Coverage(150, 150, [](float x, float y) { return Ring(x, y, 75, 70, 40); })},
        {"two bars",
         Coverage(160, 90,
                  [](float x, float y) { return float((x < 60 || (x > 110 && x < 122)) && y > 4 && y < 86); })},
        {"thin stroke",
         Coverage(40, 200, [](float x, float) { return std::clamp(2.5f - std::abs(x - 20), 0.f, 1.f); })},
        {"full", Coverage(20, 20, [](float, float) { return 1.f; })},
    };
    for (const auto& [name, coverage] : shapes) {
        const GlyphBitmap field = From(coverage);
        // The slow field borrows its size, so the comparison of bytes could not notice a field
        // without a margin around the shape.
        ASSERT_GT(field.width, coverage.width / kOversampling) << name;
        EXPECT_EQ(field.bytes, SlowField(coverage).bytes) << name;
    }
}
