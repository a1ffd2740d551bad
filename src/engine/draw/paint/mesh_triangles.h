#pragma once

#include "engine/draw/mesh.h"
#include "engine/draw/paint/painter.h"

namespace engine {

// Leaves out triangles that name a vertex which the mesh lacks.
Triangles TrianglesOf(const Mesh& mesh, Color tint);

}  // namespace engine
