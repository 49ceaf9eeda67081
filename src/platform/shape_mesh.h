#pragma once

#include <SDL.h>

#include <vector>

#include "platform/geometry.h"
#include "platform/node.h"

namespace gv {

// Triangles for one draw call, built in a node's local layout units and mapped to pixels.
// The buffers are kept between calls, so building a mesh allocates nothing once warm.
class ShapeMesh {
public:
    void clear();
    // A rectangle, optionally textured: (u0, v0) at its top-left corner, (u1, v1) at its bottom-right.
    void addRect(const Affine& toPixels, Vec2 min, Vec2 max, SDL_Color colour, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    // A shape filling the node's rectangle of `size`, centred on the origin.
    void addFill(const Affine& toPixels, const ShapeDef& shape, Vec2 size, SDL_Color colour);
    // The shape's outline, `width` units wide, inside its edge.
    void addStroke(const Affine& toPixels, const ShapeDef& shape, Vec2 size, float width, SDL_Color colour);
    // A rectangular band `width` units wide just inside the rectangle of `size`.
    void addFrame(const Affine& toPixels, Vec2 size, float width, SDL_Color colour);

    // Makes the mesh safe for SDL's software renderer, keeping the texture and colour where they
    // were: every triangle is cut to the pixel rectangle [x0, x1] x [y0, y1] (the renderer draws
    // triangles that reach far past its target out of bounds), and, when `piece` is above 0,
    // turned triangles into pieces of at most `piece` pixels a side (it overflows on a large
    // triangle from a large texture). Triangles inside and small enough keep their indices;
    // those outside, or not finite, are dropped.
    void fitForSoftware(float x0, float y0, float x1, float y1, float piece);

    const SDL_Vertex* vertices() const { return vertices_.data(); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const int* indices() const { return indices_.data(); }
    int indexCount() const { return static_cast<int>(indices_.size()); }
    bool empty() const { return indices_.empty(); }

private:
    // Points around a shape, counter-clockwise; every outline of the same shape and scale has the same count.
    void outline(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius, int steps);
    int stepsFor(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius) const;
    void vertex(Vec2 pixel, SDL_Color colour, Vec2 uv = {0, 0});

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> points_;
    std::vector<int> clippedIndices_;
};

// A colour in 0..1 floats as the 8-bit colour of a vertex; alpha past 1 counts as opaque.
SDL_Color toVertexColour(Colour c);
Colour multiply(Colour a, Colour b);

}  // namespace gv
