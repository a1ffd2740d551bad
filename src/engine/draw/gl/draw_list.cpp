#include "engine/draw/gl/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool Covers(const Batch& batch, const Rect& area) {
    return Overlap(batch.bounds, area) &&
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return Overlap(shape, area); });
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool Batch::operator==(const Batch& other) const {
    return material == other.material && scissor == other.scissor && triangles.size() == other.triangles.size() &&
           std::memcmp(triangles.data(), other.triangles.data(), triangles.size() * sizeof(Vertex)) == 0;
}

void DrawList::Add(const Material& material, std::span<const Vertex> triangles, Rect bounds, Rect clip) {
    const Rect visible = Intersection(bounds, clip);
    if (!(visible.Width() > 0 && visible.Height() > 0)) return;

    // A shape that the clip leaves whole can share a batch with unclipped ones.
    Batch& batch = BatchFor(material, visible == bounds ? std::nullopt : std::optional(clip), visible);
    batch.triangles.insert(batch.triangles.end(), triangles.begin(), triangles.end());
    batch.bounds = batch.bounds.Joined(visible);
    batch.shapes.push_back(visible);
}

Batch& DrawList::BatchFor(const Material& material, const std::optional<Rect>& scissor, const Rect& bounds) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->material == material && batch->scissor == scissor) return *batch;
        if (Covers(*batch, bounds)) break;
    }
    return batches.emplace_back(Batch{.material = material, .scissor = scissor, .bounds = bounds});
}

int Frame::DrawCalls() const {
    size_t calls = scene.Batches().size();
    for (const DrawList& mask : masks) calls += mask.Batches().size();
    return int(calls);
}

}  // namespace engine
