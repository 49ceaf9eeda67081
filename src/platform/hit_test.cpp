// Hit-testing: which shown node a tap at a canvas point reaches, and where a node can be reached.
#include <cmath>

#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/hit_mask.h"
#include "platform/loaded_scene.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace gv {

namespace {

// The point in the node's own units, when it lies inside the node's rectangle.
std::optional<Vec2> localInside(const Node& node, const Affine& world, Vec2 canvasPoint) {
    const Vec2 size = node.size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    Affine inverse;
    if (!world.inverse(inverse)) return std::nullopt;
    const Vec2 local = inverse.apply(canvasPoint);
    if (std::fabs(local.x) > size.x / 2 || std::fabs(local.y) > size.y / 2) return std::nullopt;
    return local;
}

bool drawsSomething(const Node& node) {
    if (node.kind() == NodeKind::Text) return !node.text().empty();
    return !node.art().empty() || node.shape().kind != ShapeDef::Kind::None || (node.kind() == NodeKind::Toggle && !node.artOn().empty());
}

// The topmost shown node under the point that passes `accept` and, at the point in its own
// units, `takes`. Walked from the top of the drawing down, so `takes` is asked only until one
// answers yes.
template <typename Accept, typename Takes>
Node* topmostAt(const Node& root, Vec2 point, Accept accept, Takes takes) {
    struct Walker {
        Vec2 point;
        Accept& accept;
        Takes& takes;
        Node* visit(Node& node, const Affine& parentWorld) {
            if (!node.activeSelf()) return nullptr;
            const Affine world = parentWorld.then(node.localTransform());
            const auto& children = node.children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (Node* found = visit(**it, world)) return found;
            if (!accept(node)) return nullptr;
            const std::optional<Vec2> local = localInside(node, world, point);
            return local && takes(node, *local) ? &node : nullptr;
        }
    } walker{point, accept, takes};
    const auto& children = root.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* found = walker.visit(**it, Affine{})) return found;
    return nullptr;
}

bool isSelfOrDescendant(const Node* candidate, const Node& ancestor) {
    for (const Node* n = candidate; n != nullptr; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

// Sample points of a node's rectangle, centre first, then ever finer grids, up to `finest` steps
// a side.
template <typename Test>
std::optional<Vec2> findPoint(const Stage& stage, const Node& node, Test test, int finest = 32) {
    const Affine world = node.worldTransform();
    const Vec2 size = node.size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    auto tryLocal = [&](float fx, float fy) -> std::optional<Vec2> {
        const Vec2 p = world.apply({fx * size.x, fy * size.y});
        if (stage.onCanvas(p) && test(p)) return p;
        return std::nullopt;
    };
    if (auto p = tryLocal(0, 0)) return p;
    for (int steps = 4; steps <= finest; steps *= 2) {
        for (int iy = 0; iy <= steps; ++iy)
            for (int ix = 0; ix <= steps; ++ix) {
                // Keep a hair inside the edges so rounding never lands just outside.
                const float fx = -0.49f + 0.98f * static_cast<float>(ix) / static_cast<float>(steps);
                const float fy = -0.49f + 0.98f * static_cast<float>(iy) / static_cast<float>(steps);
                if (auto p = tryLocal(fx, fy)) return p;
            }
    }
    return std::nullopt;
}

}  // namespace

// Buttons, toggles and blockers take a tap anywhere in their rectangle; a picture only where it
// draws something: inside its shape, or where its art is not transparent.
bool Engine::pictureTakesTapAt(const Node& node, Vec2 local) const {
    if (node.kind() != NodeKind::Picture || node.blocks()) return true;
    if (shapeCovers(node.shape(), local, node.size())) return true;
    if (node.art().empty()) return false;
    if (services_.art == nullptr) return true;
    const std::shared_ptr<const HitMask> mask = services_.art->hitMask(node.art(), node.size());
    return mask == nullptr || mask->drawsAt(local, node.size());
}

bool Engine::takesTapAt(const Node& node, Vec2 canvasPoint) const {
    if (!node.takesTaps()) return false;
    const std::optional<Vec2> local = localInside(node, node.worldTransform(), canvasPoint);
    return local && pictureTakesTapAt(node, *local);
}

Node* Engine::tappableAt(Vec2 canvasPoint) const {
    if (!current_ || !stage_.onCanvas(canvasPoint)) return nullptr;
    return topmostAt(
        current_->scene->root(), canvasPoint, [](const Node& n) { return n.takesTaps(); },
        [this](const Node& n, Vec2 local) { return pictureTakesTapAt(n, local); });
}

Node* Engine::handlerNodeAt(Vec2 canvasPoint) const {
    // Only ancestors of the topmost tappable node are searched. A tappable node with no handler on
    // itself or above it therefore blocks whatever lies beneath.
    for (Node* n = tappableAt(canvasPoint); n != nullptr; n = n->parent())
        if (!n->handler().empty()) return n;
    return nullptr;
}

Node* Engine::drawnAt(Vec2 canvasPoint) const {
    if (!current_ || !stage_.onCanvas(canvasPoint)) return nullptr;
    return topmostAt(
        current_->scene->root(), canvasPoint, [](const Node& n) { return drawsSomething(n) || n.takesTaps(); },
        [](const Node&, Vec2) { return true; });
}

std::optional<Vec2> Engine::pointReachingHandler(std::string_view handler) const {
    if (!current_) return std::nullopt;
    const AdvertService* adverts = services_.adverts;
    std::optional<Vec2> found;
    current_->scene->forEachShown([&](Node& node) {
        if (found || node.handler() != handler) return;
        found = findPoint(stage_, node, [&](Vec2 p) {
            if (adverts != nullptr && adverts->covers(p)) return false;
            // Handlers are compared by name, so a point where another node with the same handler
            // is on top also counts.
            const Node* bound = handlerNodeAt(p);
            return bound != nullptr && bound->handler() == handler;
        });
    });
    return found;
}

std::vector<ReachedButton> Engine::reachableButtons() const {
    std::vector<ReachedButton> reached;
    if (!current_) return reached;
    const AdvertService* adverts = services_.adverts;
    current_->scene->forEachShown([&](Node& node) {
        if (node.handler().empty()) return;
        // A grid of 8 a side is finer than a finger on any button of the game, and keeps a look
        // over a close-up (whose view's buttons are all covered) to a millisecond: a button hidden
        // but for a sliver is no button to show the player.
        const auto point = findPoint(
            stage_, node,
            [&](Vec2 p) {
                if (adverts != nullptr && adverts->covers(p)) return false;
                return handlerNodeAt(p) == &node;
            },
            8);
        if (point) reached.push_back({&node, *point});
    });
    return reached;
}

void Engine::outlineReachableButtons(double seconds) {
    if (!current_) return;
    std::vector<Scene::Outline> outlines;
    for (const ReachedButton& reached : reachableButtons()) outlines.push_back({reached.button, reached.point});
    current_->scene->outline(std::move(outlines), static_cast<int>(std::ceil(seconds * stage_.framesPerSecond)));
}

std::optional<Vec2> Engine::pointOnNode(const Node& node) const {
    if (!current_ || !node.shownInScene()) return std::nullopt;
    const AdvertService* adverts = services_.adverts;
    const bool tappable = node.takesTaps();
    auto reaches = [&](Vec2 p) {
        if (adverts != nullptr && adverts->covers(p)) return false;
        // A node that takes taps is judged by what a tap would reach, any other by what is drawn
        // on top.
        const Node* top = tappable ? tappableAt(p) : drawnAt(p);
        return top != nullptr && isSelfOrDescendant(top, node);
    };
    if (auto p = findPoint(stage_, node, reaches)) return p;
    // A group has no rectangle of its own: try its shown children.
    std::optional<Vec2> found;
    for (Node* child : node.children()) {
        if (found || !child->activeSelf()) continue;
        // The children supply only the rectangles to sample: `reaches` still asks whether the hit
        // belongs to `node`, so any of its descendants will do.
        found = findPoint(stage_, *child, reaches);
    }
    return found;
}

}  // namespace gv
