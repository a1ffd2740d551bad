#pragma once

#include <span>

#include "engine/draw/mesh.h"
#include "modules/kit/point.h"
#include "modules/meshes/texture_tools.h"

namespace KSCommon {

// Where a strip lies: on its path, to the right of it or to the left.
enum class LineOffset { Centered, Inner, Outer };

namespace KSTool {

// Outlines. Their texture repeats a whole number of times, about `uvScale` times a unit.

// Empty, after an assert, for fewer than two points.
Mesh CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY, bool closed,
                    LineOffset offset);
// With rounded corners. Outer lies outside the rectangle.
Mesh CreateBoundMeshFromRect(Rect rc, float lineWidth, float radius, float uvScale, LineOffset offset);
// Around the blocks and their holes. Block (x, y) is centred at (x, y) times the block size; `border` has no effect.
// Empty, after an assert, without blocks or with a negative coordinate.
Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSizeX, float blockSizeY, float border,
                               float round, float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                               LineOffset insideLineOffset);
Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSize, float border, float round, float lineWidth,
                               float lineUVScale, LineOffset outsideLineOffset, LineOffset insideLineOffset);

// Random numbers

// Whether Rand uses the seeded generator in place of the game's shared stream.
inline bool UseSeed = false;
int Seed();
// Turns UseSeed on.
void SetSeed(int value);
// From min up to but not including max.
int Rand(int min, int max);
// Advances the seed and gives 15 bits.
int MS_Rand(int& seed);

// Offers each index, both ends included, once and in random order, until the action answers false.
void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
// A number below max that is always the same on this device. 0 sets no limit.
int GetUniqueIndex(int max);

using Core::KSTool::ColorToUInt, Core::KSTool::ConvertToNonTransparent, Core::KSTool::CreateDummyTexture,
    Core::KSTool::GetScreenPixelSize, Core::KSTool::MergeTexture2D, Core::KSTool::UIntToColor;

}  // namespace KSTool

}  // namespace KSCommon
