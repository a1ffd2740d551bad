#pragma once

#include "engine/draw/drawable.h"

class Texture;

// Triangles. Texture coordinates (from the lower left) and colours are per vertex, and either list may be empty.
struct Mesh {
    static Mesh Quad(Rect area);

    Rect Bounds() const;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

// Draws a mesh in its colour, with a texture, a sprite of the atlas, or neither.
class MeshDrawer final : public Drawable {
public:
    explicit MeshDrawer(Mesh mesh = {}) : mesh(std::move(mesh)) {}

    Rect LocalBounds() const override { return mesh.Bounds(); }
    void Paint(engine::Painter& painter) const override;

    Mesh mesh;
    std::shared_ptr<Texture> texture;
    // Added to the texture coordinates: scrolls a repeating texture.
    Vec2 textureOffset;
    // Without a texture, coordinates from 0 to 1 span this sprite.
    std::string spriteName;
};
