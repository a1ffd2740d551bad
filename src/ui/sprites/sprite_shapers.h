// Components that change how much of a picture is drawn, or how it stretches.
#pragma once

#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"

// Turns the quad of a mesh drawer into nine slices whose borders keep their size when the object is scaled.
class SpriteExpand final : public Component {
public:
    // After a change of the scale or the rates.
    void Commit();

    // When left empty, the drawer of its object.
    Handle<MeshDrawer> sprite;
    // The middle slice. Its distances from the edges are the borders' sizes, in world units.
    Rect marginRate{{0.1f, 0.1f}, {0.9f, 0.9f}};
    // The middle slice of the picture, as fractions.
    Rect uvRate{{0, 0}, {1, 1}};

private:
    void OnFirstFrame() override { Commit(); }

    std::optional<Rect> sourceQuad;
    Rect sourceUv{{0, 0}, {1, 1}};
};

// Draws the sprite of its object from the left or the bottom, as far as a value has come.
class SpriteProgress final : public Component {
public:
    enum class Style { eLANDSCAPE, ePORTRATE };

    void Commit();

    Style eStyle = Style::eLANDSCAPE;
    float min = 0, max = 1, value = 0;
};

// Draws the sprite of its object from the left, to a percentage of its width.
class ProgressSprite final : public Component {
public:
    float Percent() const { return percent; }
    void SetPercent(float newPercent);
    // Whether what is drawn is the picture's left part; otherwise its right part slides in.
    bool IsLeftDraw() const { return isLeftDraw; }
    void SetIsLeftDraw(bool isLeft);

private:
    void Rebuild();

    float percent = 100;
    bool isLeftDraw = true;
};
