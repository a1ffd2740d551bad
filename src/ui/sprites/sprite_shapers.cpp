/*
 * Changes what part of a picture is drawn, or how it stretches, by rewriting mesh vertices or a
 * sprite's visible part. SpriteExpand replaces its mesh with a grid of 4 by 4 vertices once, then
 * moves those on each Commit. The two progress components turn a value into a share from 0 to 1.
 */
#include "ui/sprites/sprite_shapers.h"

namespace {

constexpr int kLines = 4;

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Joined({point, point});
    return bounds;
}

// Two triangles for each of the nine cells, 54 indices in all; the first cell gives 0, 4, 5 and 0,
// 5, 1.
void MakeGrid(Mesh& mesh) {
    mesh.vertices.resize(kLines * kLines);
    mesh.uvs.resize(kLines * kLines);
    mesh.colors.clear();
    mesh.triangles.clear();
    for (int row = 0; row < kLines - 1; ++row)
        for (int v = kLines * row; v < kLines * (row + 1) - 1; ++v)
            mesh.triangles.insert(mesh.triangles.end(), {v, v + kLines, v + kLines + 1, v, v + kLines + 1, v + 1});
}

}  // namespace

void SpriteExpand::Commit() {
    if (!sprite) sprite = Object().Get<MeshDrawer>();
    if (!sprite || sprite->mesh.vertices.empty()) return;
    Mesh& mesh = sprite->mesh;
    // The source is measured once, before the grid replaces it, so that later calls start from the
    // original quad and not from an already adjusted one.
    if (!sourceQuad) {
        sourceQuad = mesh.Bounds();
        if (!mesh.uvs.empty()) sourceUv = BoundsOf(mesh.uvs);
        MakeGrid(mesh);
    }

    // The floor keeps the divisions below finite when the object is scaled to zero.
    const Vec2 scale = glm::max(glm::abs(Vec2(LocalScale())), 1e-6f);
    const Rect quad = *sourceQuad;
    // Dividing by the scale cancels it: at scale 2 a border of 0.1 is 0.05 in local units and 0.1
    // again once scaled.
    const Vec2 places[] = {quad.min, quad.min + marginRate.min / scale, quad.max - (1.f - marginRate.max) / scale,
                           quad.max};
    const Vec2 parts[] = {Vec2(0), uvRate.min, uvRate.max, Vec2(1)};
    for (int v = 0; v < kLines * kLines; ++v) {
        const int column = v % kLines, row = v / kLines;
        mesh.vertices[v] = {places[column].x, places[row].y, 0};
        mesh.uvs[v] = sourceUv.min + sourceUv.Size() * Vec2(parts[column].x, parts[row].y);
    }
}

void SpriteProgress::Commit() {
    auto* sprite = Object().Get<Sprite>();
    // An empty range would divide by zero, so the sprite stays as it was.
    if (!sprite || min == max) return;
    const float share = std::clamp((value - min) / (max - min), 0.f, 1.f);
    sprite->visiblePart = {{0, 0}, eStyle == Style::eLANDSCAPE ? Vec2(share, 1) : Vec2(1, share)};
}

void ProgressSprite::SetPercent(float newPercent) {
    percent = newPercent;
    Rebuild();
}

void ProgressSprite::SetIsLeftDraw(bool isLeft) {
    if (std::exchange(isLeftDraw, isLeft) != isLeft) Rebuild();
}

void ProgressSprite::Rebuild() {
    auto* sprite = Object().Get<Sprite>();
    if (!sprite) return;
    const float share = std::clamp(percent / 100, 0.f, 1.f), skipped = isLeftDraw ? 0 : 1 - share;
    sprite->visiblePart = {{skipped, 0}, {skipped + share, 1}};
    // Moves the visible part back to the left edge: at 30 percent from the right, 0.7 of the width
    // is skipped and the sprite shifts left by as much.
    sprite->offset.x = -skipped * sprite->Size().x;
}
