/*
 * Keeps a node's changeable state, copied from its NodeDef at construction, and derives
 * visibility, tap-taking and placement from it. Setters write that copy and then notify the scene
 * through touch(), so scene_ must be valid by then. Visibility and world placement are worked out
 * afresh up the parent_ chain, so a change to an ancestor needs no update here.
 */
#include "platform/node.h"

#include "platform/scene.h"

namespace gv {

const char* nodeKindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Group: return "group";
        case NodeKind::Picture: return "picture";
        case NodeKind::Text: return "text";
        case NodeKind::Button: return "button";
        case NodeKind::Toggle: return "toggle";
    }
    return "?";
}

Node::Node(const NodeDef& def, Scene* scene, Node* parent)
    : def_(def),
      scene_(scene),
      parent_(parent),
      active_(def.active),
      position_(def.position),
      scale_(def.scale),
      rotation_(def.rotation),
      colour_(def.colour),
      text_(def.text),
      toggleOn_(def.toggleOn) {}

bool Node::shownInScene() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::touch() { scene_->touch(); }

void Node::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    touch();
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    touch();
}

void Node::setScale(Vec2 s) {
    scale_ = s;
    touch();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    touch();
}

void Node::setColour(Colour c) {
    colour_ = c;
    touch();
}

void Node::setText(std::string text) {
    // Equal text returns before touch(), so repeating the same string does not notify the scene.
    if (text_ == text) return;
    text_ = std::move(text);
    touch();
}

void Node::setToggleOn(bool on) {
    if (toggleOn_ == on) return;
    toggleOn_ = on;
    touch();
}

bool Node::takesTaps() const {
    switch (def_.kind) {
        case NodeKind::Button:
        case NodeKind::Toggle: return true;
        case NodeKind::Picture:
            // Tested first, so blocks wins when passthrough is set too.
            if (def_.blocks) return true;
            return !def_.passthrough && (!def_.art.empty() || def_.shape.kind != ShapeDef::Kind::None);
        case NodeKind::Group:
        case NodeKind::Text: return def_.blocks;
    }
    return false;
}

Affine Node::localTransform() const {
    Vec2 origin = position_;
    if (parent_ != nullptr) {
        const Vec2 ps = parent_->size();
        // With a parent 200 wide, anchor.x 0.5 puts the origin 100 right of its centre, before
        // position_ is added.
        origin = origin + Vec2{def_.anchor.x * ps.x, def_.anchor.y * ps.y};
    }
    // Points are scaled first, then rotated, then moved, so position_ is neither scaled nor turned
    // by this node.
    return Affine::translation(origin).then(Affine::rotation(rotation_)).then(Affine::scaling(scale_));
}

Affine Node::worldTransform() const {
    Affine world = localTransform();
    // Each ancestor goes on the outside, so the root's transform applies last.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) world = p->localTransform().then(world);
    return world;
}

}  // namespace gv
