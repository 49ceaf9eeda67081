/*
 * Turns rectangles, rounded rectangles and ellipses into one indexed triangle list in pixel space.
 * The add methods append, so several shapes can share a mesh until clear() empties it. For fills
 * and strokes, stepsFor picks how finely to divide a curve, outline leaves the mapped points in
 * points_, and the caller copies them into vertices_ before the next outline overwrites them.
 * fitForSoftware rewrites the index list built so far, so it belongs after the last shape has been
 * added.
 */
#include "platform/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace gv {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPixelsPerSegment = 3.0f;
// Sizes the cosine and sine arrays in outline, so a step count above this would write past their
// end; stepsFor clamps to it.
constexpr int kMostStepsPerQuarter = 32;

// Clamping comes before the cast because a value outside 0 to 255 would not fit a Uint8. Rounding
// is to the nearest, so 0.5 gives 127.5 and then 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color toVertexColour(Colour c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Colour multiply(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void ShapeMesh::clear() {
    vertices_.clear();
    indices_.clear();
}

void ShapeMesh::vertex(Vec2 pixel, SDL_Color colour, Vec2 uv) { vertices_.push_back(SDL_Vertex{{pixel.x, pixel.y}, colour, {uv.x, uv.y}}); }

void ShapeMesh::addRect(const Affine& toPixels, Vec2 min, Vec2 max, SDL_Color colour, Vec2 uv0, Vec2 uv1) {
    // Indices count from the start of the whole mesh, so the base is taken before the four corners
    // are appended.
    const int base = vertexCount();
    vertex(toPixels.apply({min.x, max.y}), colour, {uv0.x, uv0.y});  // top-left (y is up)
    vertex(toPixels.apply({max.x, max.y}), colour, {uv1.x, uv0.y});
    vertex(toPixels.apply({max.x, min.y}), colour, {uv1.x, uv1.y});
    vertex(toPixels.apply({min.x, min.y}), colour, {uv0.x, uv1.y});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

namespace {

// Position, colour and texture coordinate all move by the same t, so a cut edge keeps its gradient
// and texture in place. With t from 0 to 1 a mixed channel stays between its two ends and fits a
// Uint8.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    auto mixChannel = [&](Uint8 p, Uint8 q) { return static_cast<Uint8>(std::lround(mix(p, q))); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mixChannel(a.color.r, b.color.r), mixChannel(a.color.g, b.color.g), mixChannel(a.color.b, b.color.b),
             mixChannel(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// One step of cutting a convex polygon: keeps the side of a line where inside(v) >= 0.
template <typename Distance>
void cutPolygon(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch, Distance inside) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = inside(a), db = inside(b);
        if (da >= 0) scratch.push_back(a);
        // The edge crosses the line, so da and db lie on different sides and their difference is
        // never zero. With da = 2 and db = -6 the crossing is at t = 2 / 8 = 0.25. Pushing it
        // after a keeps the points in order around the polygon.
        if ((da >= 0) != (db >= 0)) scratch.push_back(between(a, b, da / (da - db)));
    }
    polygon.swap(scratch);
}

}  // namespace

void ShapeMesh::fitForSoftware(float x0, float y0, float x1, float y1, float piece) {
    clippedIndices_.clear();
    std::vector<SDL_Vertex> polygon, cell, scratch;
    auto isInside = [&](const SDL_Vertex& v) {
        return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1;
    };
    // Cuts the shape in place by four lines in turn, with scratch as the spare buffer, so the
    // shape passed in must not be scratch itself. A shape wholly outside ends up empty, and addFan
    // then adds nothing.
    auto cutTo = [&](std::vector<SDL_Vertex>& shape, float left, float top, float right, float bottom) {
        cutPolygon(shape, scratch, [left](const SDL_Vertex& v) { return v.position.x - left; });
        cutPolygon(shape, scratch, [right](const SDL_Vertex& v) { return right - v.position.x; });
        cutPolygon(shape, scratch, [top](const SDL_Vertex& v) { return v.position.y - top; });
        cutPolygon(shape, scratch, [bottom](const SDL_Vertex& v) { return bottom - v.position.y; });
    };
    auto addFan = [&](const std::vector<SDL_Vertex>& shape) {
        if (shape.size() < 3) return;
        const int first = vertexCount();
        vertices_.insert(vertices_.end(), shape.begin(), shape.end());
        for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i)
            for (int k : {first, first + i, first + i + 1}) clippedIndices_.push_back(k);
    };
    // Cut triangles get vertices of their own after the mesh's; the rest keep their indices, so
    // that two triangles sharing an edge are still seen as one rectangle by the renderer.
    const size_t count = indices_.size() - indices_.size() % 3;
    // Every index was made from a vertex count, so none is negative.
    auto vertexAt = [this](size_t i) { return vertices_[static_cast<size_t>(indices_[i])]; };
    for (size_t t = 0; t < count; t += 3) {
        // Copies, not references: addFan appends to vertices_, which may move its storage.
        const SDL_Vertex corners[3] = {vertexAt(t), vertexAt(t + 1), vertexAt(t + 2)};
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        int squareEdges = 0;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint p = corners[i].position, q = corners[(i + 1) % 3].position;
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            // Counts edges that run exactly along a pixel axis. Two of them make a right-angled
            // triangle with upright legs, as addRect produces when the transform does not turn it.
            if (p.x == q.x || p.y == q.y) ++squareEdges;
        }
        if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) continue;
        // Half of an upright rectangle is copied, not drawn as a triangle: any size is safe.
        const bool small = piece <= 0 || squareEdges >= 2 || (right - left <= piece && bottom - top <= piece);
        if (small && isInside(corners[0]) && isInside(corners[1]) && isInside(corners[2])) {
            clippedIndices_.insert(clippedIndices_.end(), indices_.begin() + static_cast<long>(t),
                                   indices_.begin() + static_cast<long>(t) + 3);
            continue;
        }
        polygon.assign(corners, corners + 3);
        cutTo(polygon, x0, y0, x1, y1);
        if (piece <= 0) {
            addFan(polygon);
            continue;
        }
        // Limits the grid to where the triangle's bounds meet the target. With left 0, right 250
        // and a piece of 100, the columns are 0 to 100, 100 to 200 and 200 to 250. Bounds that
        // miss the target leave left >= right or top >= bottom, so no cell is visited.
        left = std::max(left, x0), right = std::min(right, x1), top = std::max(top, y0), bottom = std::min(bottom, y1);
        for (float cy = top; cy < bottom; cy += piece)
            for (float cx = left; cx < right; cx += piece) {
                // Each cell starts from a fresh copy, since cutting alters the shape and the next
                // cell needs the polygon whole.
                cell = polygon;
                cutTo(cell, cx, cy, std::min(cx + piece, right), std::min(cy + piece, bottom));
                addFan(cell);
            }
    }
    // The old index list becomes the spare buffer for the next call. Vertices of cut or dropped
    // triangles stay in vertices_, merely unreferenced.
    indices_.swap(clippedIndices_);
}

int ShapeMesh::stepsFor(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius) const {
    if (kind == ShapeDef::Kind::Rect) return 0;
    // The root of the area scale is one average length scale: stretching by 2 and by 8 has
    // determinant 16 and counts as 4. The absolute value lets mirrored transforms through.
    const float pixelScale = std::sqrt(std::fabs(toPixels.determinant()));
    const float r = (kind == ShapeDef::Kind::Ellipse ? std::max(half.x, half.y) : radius) * pixelScale;
    if (kind == ShapeDef::Kind::RoundRect && r < 0.5f) return 0;
    // A radius of 40 pixels gives 40 * 1.5708 / 3 = 20.9, so 21 steps; beyond about 61 pixels the
    // cap of 32 holds. The minimum of 2 matters to an ellipse, which would have no points at 0
    // steps.
    return std::clamp(static_cast<int>(std::ceil(r * kHalfPi / kPixelsPerSegment)), 2, kMostStepsPerQuarter);
}

// The number of points depends only on kind and steps: 4 * steps for an ellipse, 4 * (steps + 1)
// otherwise. addStroke relies on this to pair its two outlines.
void ShapeMesh::outline(const Affine& toPixels, ShapeDef::Kind kind, Vec2 half, float radius, int steps) {
    points_.clear();
    // A stroke wider than half the shape asks for a negative inner half size. Zero collapses it
    // onto the centre instead of turning it inside out, and keeps the upper bound of the radius
    // clamp below from falling under its lower bound.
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
                // Each turn maps (c, s) to (-s, c), a quarter counter-clockwise, so one quarter's
                // table serves all four: (1, 0) becomes (0, 1), then (-1, 0).
                for (int turn = 0; turn < q; ++turn) {
                    const float t = c;
                    c = -s;
                    s = t;
                }
                points_.push_back(toPixels.apply({half.x * c, half.y * s}));
            }
        return;
    }
    // Held to the shorter half side so that the corner centres cannot cross: a half size of 10 by
    // 4 with radius 6 uses 4.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 centres[4] = {
        {half.x - r, half.y - r}, {-(half.x - r), half.y - r}, {-(half.x - r), -(half.y - r)}, {half.x - r, -(half.y - r)}};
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
    // n points make n - 2 triangles, so an ellipse at 2 steps has 8 points and 6 triangles.
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void ShapeMesh::addStroke(const Affine& toPixels, const ShapeDef& shape, Vec2 size, float width, SDL_Color colour) {
    if (width <= 0) return;
    const Vec2 half = size * 0.5f;
    // Chosen once from the outer edge and used for both outlines. Worked out again for the smaller
    // inner radius it could be lower, and the points would no longer match one to one.
    const int steps = stepsFor(toPixels, shape.kind, half, shape.radius);
    outline(toPixels, shape.kind, half, shape.radius, steps);
    const int outer = vertexCount();
    for (Vec2 p : points_) vertex(p, colour);
    // Taking the width off the radius too keeps the band even around the corners; outline raises a
    // negative radius to 0.
    outline(toPixels, shape.kind, {half.x - width, half.y - width}, shape.radius - width, steps);
    const int inner = vertexCount();
    for (Vec2 p : points_) vertex(p, colour);
    const int n = static_cast<int>(points_.size());
    for (int i = 0; i < n; ++i) {
        // Wraps from the last point to the first, which closes the ring.
        const int j = (i + 1) % n;
        for (int k : {outer + i, outer + j, inner + j, outer + i, inner + j, inner + i}) indices_.push_back(k);
    }
}

void ShapeMesh::addFrame(const Affine& toPixels, Vec2 size, float width, SDL_Color colour) {
    ShapeDef rect;
    rect.kind = ShapeDef::Kind::Rect;
    // Half the shorter side is the widest band that fits: 15 on a 100 by 20 rectangle becomes 10
    // and fills it. A side of zero makes the width zero, and addStroke draws nothing.
    addStroke(toPixels, rect, size, std::min(width, std::min(size.x, size.y) * 0.5f), colour);
}

}  // namespace gv
