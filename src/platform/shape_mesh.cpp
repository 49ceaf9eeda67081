#include "platform/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace gv {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPixelsPerSegment = 3.0f;
constexpr int kMostStepsPerQuarter = 32;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color toVertexColour(Colour c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Colour multiply(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void ShapeMesh::clear() {
    vertices_.clear();
    indices_.clear();
}

void ShapeMesh::vertex(Vec2 pixel, SDL_Color colour, Vec2 uv) {
    vertices_.push_back(SDL_Vertex{{pixel.x, pixel.y}, colour, {uv.x, uv.y}});
}

void ShapeMesh::addRect(const Affine& toPixels, Vec2 min, Vec2 max, SDL_Color colour, Vec2 uv0, Vec2 uv1) {
    const int base = vertexCount();
    vertex(toPixels.apply({min.x, max.y}), colour, {uv0.x, uv0.y});  // top-left (y is up)
    vertex(toPixels.apply({max.x, max.y}), colour, {uv1.x, uv0.y});
    vertex(toPixels.apply({max.x, min.y}), colour, {uv1.x, uv1.y});
    vertex(toPixels.apply({min.x, min.y}), colour, {uv0.x, uv1.y});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

int ShapeMesh::stepsFor(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius) const {
    if (kind == ShapeDef::Kind::Rect) return 0;
    const float pixelScale = std::sqrt(std::fabs(toPixels.determinant()));
    const float r = (kind == ShapeDef::Kind::Ellipse ? std::max(half.x, half.y) : radius) * pixelScale;
    if (kind == ShapeDef::Kind::RoundRect && r < 0.5f) return 0;
    return std::clamp(static_cast<int>(std::ceil(r * kHalfPi / kPixelsPerSegment)), 2, kMostStepsPerQuarter);
}

void ShapeMesh::outline(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius, int steps) {
    points_.clear();
    half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
    float cosines[kMostStepsPerQuarter + 1], sines[kMostStepsPerQuarter + 1];
    for (int i = 0; i <= steps; ++i) {
        const float angle = steps == 0 ? 0.0f : kHalfPi * static_cast<float>(i) / static_cast<float>(steps);
        cosines[i] = std::cos(angle);
        sines[i] = std::sin(angle);
    }
    if (kind == ShapeDef::Kind::Ellipse) {
        // Four quarters, each from its start angle up to (not including) the next quarter's.
        for (int q = 0; q < 4; ++q)
            for (int i = 0; i < steps; ++i) {
                float c = cosines[i], s = sines[i];
                for (int turn = 0; turn < q; ++turn) {
                    const float t = c;
                    c = -s;
                    s = t;
                }
                points_.push_back(toPixels.apply({half.x * c, half.y * s}));
            }
        return;
    }
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 centres[4] = {{half.x - r, half.y - r}, {-(half.x - r), half.y - r}, {-(half.x - r), -(half.y - r)}, {half.x - r, -(half.y - r)}};
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i <= steps; ++i) {
            float c = cosines[i], s = sines[i];
            for (int turn = 0; turn < q; ++turn) {
                const float t = c;
                c = -s;
                s = t;
            }
            points_.push_back(toPixels.apply({centres[q].x + r * c, centres[q].y + r * s}));
        }
}

void ShapeMesh::addFill(const Affine& toPixels, const ShapeDef& shape, Vec2 size, SDL_Color colour) {
    const Vec2 half = size * 0.5f;
    outline(toPixels, shape.kind, half, shape.radius, stepsFor(toPixels, shape.kind, half, shape.radius));
    const int base = vertexCount();
    for (Vec2 p : points_) vertex(p, colour);
    // Every outline is convex: a fan from its first point covers it.
    const int n = static_cast<int>(points_.size());
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void ShapeMesh::addStroke(const Affine& toPixels, const ShapeDef& shape, Vec2 size, float width, SDL_Color colour) {
    if (width <= 0) return;
    const Vec2 half = size * 0.5f;
    const int steps = stepsFor(toPixels, shape.kind, half, shape.radius);
    outline(toPixels, shape.kind, half, shape.radius, steps);
    const int outer = vertexCount();
    for (Vec2 p : points_) vertex(p, colour);
    outline(toPixels, shape.kind, {half.x - width, half.y - width}, shape.radius - width, steps);
    const int inner = vertexCount();
    for (Vec2 p : points_) vertex(p, colour);
    const int n = static_cast<int>(points_.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        for (int k : {outer + i, outer + j, inner + j, outer + i, inner + j, inner + i}) indices_.push_back(k);
    }
}

void ShapeMesh::addFrame(const Affine& toPixels, Vec2 size, float width, SDL_Color colour) {
    ShapeDef rect;
    rect.kind = ShapeDef::Kind::Rect;
    addStroke(toPixels, rect, size, std::min(width, std::min(size.x, size.y) * 0.5f), colour);
}

}  // namespace gv
