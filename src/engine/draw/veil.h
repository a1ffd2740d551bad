#pragma once

#include "engine/draw/mesh.h"

// An opening in the nearest Veil above it in the tree, while it runs. It moves, turns and scales with its object.
class Hole final : public Component {
public:
    Vec2 size{1, 1};
    float cornerRadius = 0;
    // When it has triangles, this shape is cut in place of the rectangle.
    Mesh shape;
    // When set, the opaque part of this sprite, drawn at the size, is cut.
    std::string spriteName;
};

// A sheet of colour over its camera's whole view, less its holes, which may overlap.
class Veil final : public Drawable {
public:
    explicit Veil(Color color = Color::Black()) { SetColor(color); }

    Rect LocalBounds() const override;
    void Paint(engine::Painter& painter) const override;
};
