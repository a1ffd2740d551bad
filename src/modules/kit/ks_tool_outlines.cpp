/*
 * Builds flat strip meshes that follow a path, and the outlines made of them. The callers lay out
 * a closed path, MakeRound cuts its corners, and CreateLineMesh sets two vertices beside each
 * resulting point and joins neighbouring pairs with two triangles. For blocks this runs once per
 * connected region and once per enclosed gap, with Append gathering the strips into one mesh. Left
 * and right depend on the direction of travel, so the order of a path's points decides which side
 * Outer means.
 */
#include "modules/kit/block_grid.h"
#include "modules/kit/ks_tool.h"
#include "platform/diagnostics/debugger.h"

namespace KSCommon::KSTool {
namespace {

// A vector too short to have a direction becomes zero, where normalizing it could give NaN.
Vec3 Unit(Vec3 vector) { return glm::length(vector) > 1e-5f ? glm::normalize(vector) : Vec3(0); }

// To the left of the way from one point to the other.
Vec3 NormalOf(Vec3 from, Vec3 to) { return Unit(Vec3(from.y - to.y, to.x - from.x, 0)); }

// At a joint the two segments' normals are averaged: going right and then up gives about (-0.7,
// 0.7). A closed path counts its last segment at the start too. The path needs at least two
// points.
Vec3 SidewaysAt(std::span<const Vec3> path, size_t i, bool closed) {
    const size_t last = path.size() - 1;
    const Vec3 lastNormal = NormalOf(path[last - 1], path[last]);
    if (i == last) return lastNormal;
    const Vec3 beforeStart = closed ? lastNormal : Vec3(0);
    return Unit((i == 0 ? beforeStart : NormalOf(path[i - 1], path[i])) + NormalOf(path[i], path[i + 1]));
}

// How much of the width lies left of the path; at width 2, Centered gives 1 on each side and Outer
// gives 2 on the left.
float ShareOnTheLeft(LineOffset offset) {
    if (offset == LineOffset::Centered) return 0.5f;
    return offset == LineOffset::Outer ? 1 : 0;
}

std::vector<float> DistancesAlong(std::span<const Vec3> path) {
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    return distances;
}

// Cuts the right-angled corners of a path whose last point repeats its first.
std::vector<Vec3> MakeRound(const std::vector<Vec3>& path, float radius) {
    std::vector<Vec3> rounded;
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 corner = path[i];
        const Vec3 back = Unit(path[i == 0 ? last - 1 : i - 1] - corner);
        const Vec3 ahead = Unit(path[i == last ? 1 : i + 1] - corner);
        // Only near right angles are cut, so points along a straight edge stay as they are. With
        // radius 1, a corner at (0, 0) between (0, 5) and (5, 0) becomes (0, 1), (0.3, 0.3), (1,
        // 0). An edge shorter than two radii would make its cuts overlap.
        if (std::abs(glm::dot(back, ahead)) < 0.1f)
            rounded.insert(rounded.end(),
                           {corner + back * radius, corner + (back + ahead) * radius * 0.3f, corner + ahead * radius});
        else
            rounded.push_back(corner);
    }
    return rounded;
}

void Append(Mesh& whole, const Mesh& part) {
    // The indices must be shifted before the vertices are added, as the shift is the old vertex
    // count: after a part of 4 vertices, index 0 becomes 4.
    for (const int index : part.triangles) whole.triangles.push_back(index + static_cast<int>(whole.vertices.size()));
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
}

}  // namespace

Mesh CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY, bool closed,
                    LineOffset offset) {
    if (!Debugger::Assert(pos.size() > 1, fmt::format("KSTool.CreateLineMesh pos lenth fail : {}", pos.size())))
        return {};

    const std::vector<float> distances = DistancesAlong(pos);
    const float length = distances.back();
    // Rounding the length lets the texture meet itself at the seam of a closed path: 10.4 units at
    // a scale of 1 end at u = 10. A path without length would divide by zero, so its u stays 0.
    const float uPerUnit = length > 0 ? std::round(length) * uvScale / length : 0;

    Mesh mesh;
    for (size_t i = 0; i < pos.size(); ++i) {
        const Vec3 across = SidewaysAt(pos, i, closed) * lineWidth;
        const Vec3 left = pos[i] + across * ShareOnTheLeft(offset);
        mesh.vertices.insert(mesh.vertices.end(), {left - across, left});
        mesh.uvs.emplace_back(distances[i] * uPerUnit, flipY ? 1 : 0);
        mesh.uvs.emplace_back(distances[i] * uPerUnit, flipY ? 0 : 1);
    }
    // Each point adds its right vertex and then its left one, so k and k + 1 belong to one point,
    // k + 2 and k + 3 to the next. Both triangles wind the same way.
    for (int k = 0; k + 2 < std::ssize(mesh.vertices); k += 2)
        mesh.triangles.insert(mesh.triangles.end(), {k, k + 3, k + 2, k, k + 1, k + 3});
    return mesh;
}

Mesh CreateBoundMeshFromRect(Rect rc, float lineWidth, float radius, float uvScale, LineOffset offset) {
    // Runs up the left side first, which keeps the outside on the left hand, where Outer puts the
    // strip.
    const std::vector<Vec3> path{Vec3(rc.min, 0), Vec3(rc.min.x, rc.max.y, 0), Vec3(rc.max, 0),
                                 Vec3(rc.max.x, rc.min.y, 0), Vec3(rc.min, 0)};
    return CreateLineMesh(MakeRound(path, radius), lineWidth, uvScale, /*flipY=*/false, /*closed=*/true, offset);
}

Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSizeX, float blockSizeY, float /*border*/,
                               float round, float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                               LineOffset insideLineOffset) {
    const bool isOnGrid = std::ranges::all_of(blks, [](Point block) { return block.x >= 0 && block.y >= 0; });
    if (!Debugger::Assert(!blks.empty() && isOnGrid, "KSTool.CreateBoundMeshFromBlocks needs blocks from (0, 0) on"))
        return {};

    Mesh mesh;
    const auto outline = [&](const BlockGrid& regions, int label, bool flipY, LineOffset offset) {
        std::vector<Vec3> path;
        // The half block moves a corner between block centres: at block size 2, corner (0, 0)
        // lands at (1, 1), midway between the centres of blocks (0, 0) and (1, 1).
        for (const Point corner : regions.CreateEdgePointsForLabel(label))
            path.emplace_back((Vec2(corner.x, corner.y) + 0.5f) * Vec2(blockSizeX, blockSizeY), 0);
        Append(mesh, CreateLineMesh(MakeRound(path, round), lineWidth, lineUVScale, flipY, /*closed=*/true, offset));
    };

    BlockGrid blocks = BlockGrid::CreateBitMapFromBlocks(blks, 1, 0);
    const int regionCount = blocks.ConnectedComponentLabeling(/*use8Way=*/true);
    for (int label = 1; label <= regionCount; ++label) outline(blocks, label, /*flipY=*/false, outsideLineOffset);

    BlockGrid gaps = BlockGrid::CreateBitMapFromBlocks(blks, 0, 1);
    // Blocks join across corners, so gaps must not: where two blocks touch diagonally, the empty
    // cells on either side of the touch stay separate. A gap that reaches the edge of the grid is
    // the outside, not a hole.
    const int gapCount = gaps.ConnectedComponentLabeling(/*use8Way=*/false);
    for (int label = 1; label <= gapCount; ++label)
        if (!gaps.TouchesEdge(label)) outline(gaps, label, /*flipY=*/true, insideLineOffset);
    return mesh;
}

Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSize, float border, float round, float lineWidth,
                               float lineUVScale, LineOffset outsideLineOffset, LineOffset insideLineOffset) {
    return CreateBoundMeshFromBlocks(blks, blockSize, blockSize, border, round, lineWidth, lineUVScale,
                                     outsideLineOffset, insideLineOffset);
}

}  // namespace KSCommon::KSTool
