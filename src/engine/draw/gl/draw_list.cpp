/*
 * Sorts shapes into draw calls while keeping the picture that back-to-front drawing would give.
 * Add clips a shape, removes earlier ones that it hides, and appends its corners to the batch that
 * BatchFor picks. In each batch, triangles, shapes and shapeCorners run in the same order and must
 * change together, since the corner counts are what tells one shape's triangles from the next.
 */
#include "engine/draw/gl/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The joined bounds rule out most batches cheaply, but they also span gaps between shapes, so the
// shapes decide.
bool Covers(const Batch& batch, const Rect& area) {
    return Overlap(batch.bounds, area) &&
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return Overlap(shape, area); });
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Whether the triangles fill their box and nothing else: every corner is a corner of the box, and their areas add up
// to the box's.
bool FillsBox(std::span<const Vertex> triangles, const Rect& box) {
    constexpr float kTolerance = 1e-3f;
    const auto isNear = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
    float area = 0;
    for (size_t index = 0; index + 2 < triangles.size(); index += 3) {
        const Vec2 a = triangles[index].at, b = triangles[index + 1].at, c = triangles[index + 2].at;
        // Half the cross product; the absolute value lets triangles wind either way.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    const bool isOnCorners = std::ranges::all_of(triangles, [&](const Vertex& vertex) {
        return (isNear(vertex.at.x, box.min.x) || isNear(vertex.at.x, box.max.x)) &&
               (isNear(vertex.at.y, box.min.y) || isNear(vertex.at.y, box.max.y));
    });
    // Corners alone would pass a single triangle: in a 10 by 20 box it has an area of 100, where
    // 200 is needed, give or take 0.2.
    return isOnCorners && std::abs(area - box.Width() * box.Height()) <= kTolerance * box.Width() * box.Height();
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Compares the vertices as raw bytes, so Vertex must stay free of padding. The bounds and shape
// lists are left out, as they don't affect what is drawn.
bool Batch::operator==(const Batch& other) const {
    return material == other.material && scissor == other.scissor && triangles.size() == other.triangles.size() &&
           std::memcmp(triangles.data(), other.triangles.data(), triangles.size() * sizeof(Vertex)) == 0;
}

void DrawList::Add(const Material& material, std::span<const Vertex> triangles, Rect bounds, Rect clip) {
    const Rect visible = Intersection(bounds, clip);
    // Written as a negation so that a size of NaN is dropped too.
    if (!(visible.Width() > 0 && visible.Height() > 0)) return;

    // A shape that the clip leaves whole can share a batch with unclipped ones.
    const bool isWhole = visible == bounds;
    // Without blending it replaces every pixel that it covers, whatever lay there.
    if (!material.blends && FillsBox(triangles, bounds)) LeaveOutWhatIsUnder(visible);
    // Hidden shapes are removed before this one is added, because it lies within its own cover and
    // would be removed as well.
    Batch& batch = BatchFor(material, isWhole ? std::nullopt : std::optional(clip), visible);
    batch.triangles.insert(batch.triangles.end(), triangles.begin(), triangles.end());
    batch.bounds = batch.bounds.Joined(visible);
    batch.shapes.push_back(visible);
    batch.shapeCorners.push_back(triangles.size());
}

void DrawList::LeaveOutWhatIsUnder(const Rect& cover) {
    for (Batch& batch : batches) {
        if (!Overlap(batch.bounds, cover)) continue;
        size_t kept = 0, keptCorners = 0, corner = 0;
        for (size_t shape = 0; shape < batch.shapes.size(); ++shape) {
            const size_t corners = batch.shapeCorners[shape];
            if (!Contains(cover, batch.shapes[shape])) {
                // Closes the gaps in place. With three shapes of 6 corners and the middle one
                // hidden, the third moves from corner 12 to 6, and 12 corners remain.
                std::copy_n(batch.triangles.begin() + corner, corners, batch.triangles.begin() + keptCorners);
                batch.shapes[kept] = batch.shapes[shape];
                batch.shapeCorners[kept++] = corners;
                keptCorners += corners;
            }
            corner += corners;
        }
        // The batch's bounds are not shrunk. They may then be larger than needed, which costs a
        // closer look at the shapes but changes no answer.
        batch.shapes.resize(kept);
        batch.shapeCorners.resize(kept);
        batch.triangles.resize(keptCorners);
    }
}

// Walks from the newest batch to the oldest. Joining an older batch draws the shape before all the
// batches passed on the way, so the walk ends at the first that it overlaps. The match is tested
// first, since shapes within one batch keep their order and may overlap.
Batch& DrawList::BatchFor(const Material& material, const std::optional<Rect>& scissor, const Rect& bounds) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->material == material && batch->scissor == scissor) return *batch;
        if (Covers(*batch, bounds)) break;
    }
    // The reference points into the vector and holds only until another batch is added.
    return batches.emplace_back(Batch{.material = material, .scissor = scissor, .bounds = bounds});
}

int Frame::DrawCalls() const {
    const auto callsOf = [](const DrawList& list) {
        return std::ranges::count_if(list.Batches(), [](const Batch& batch) { return !batch.triangles.empty(); });
    };
    size_t calls = callsOf(scene);
    for (const DrawList& mask : masks) calls += callsOf(mask);
    return int(calls);
}

}  // namespace engine
