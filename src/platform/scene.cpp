/*
 * Builds and walks the node tree and keeps the short-lived marks drawn over it. The nodes sit in
 * one deque, where adding at the end leaves earlier nodes in place, so the root pointer, the child
 * lists and the name index can hold plain addresses. Adding a node and changing the press or the
 * outlines call touch, which moves the revision on.
 */
#include "platform/scene.h"

namespace gv {

Scene::Scene(std::string name, Vec2 canvas) : name_(std::move(name)) {
    NodeDef rootDef;
    rootDef.name = "";
    rootDef.size = canvas;
    nodes_.emplace_back(rootDef, this, nullptr);
    root_ = &nodes_.back();
}

Node& Scene::add(const NodeDef& def, Node* parent) {
    if (parent == nullptr) parent = root_;
    nodes_.emplace_back(def, this, parent);
    Node& node = nodes_.back();
    parent->children_.push_back(&node);
    // A nameless node, such as the root, cannot be found by name; emplace keeps the first node if
    // a name repeats.
    if (!def.name.empty()) byName_.emplace(def.name, &node);
    touch();
    return node;
}

Node* Scene::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

namespace {
void visitAll(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (Node* child : node.children()) visitAll(*child, visit);
}
void visitShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.activeSelf()) return;
    visit(node);
    for (Node* child : node.children()) visitShown(*child, visit);
}
}  // namespace

void Scene::forEach(const std::function<void(Node&)>& visit) const {
    // Starts at the root's children, so the root itself is not visited.
    for (Node* child : root_->children()) visitAll(*child, visit);
}

void Scene::forEachShown(const std::function<void(Node&)>& visit) const {
    if (!root_->activeSelf()) return;
    for (Node* child : root_->children()) visitShown(*child, visit);
}

std::vector<Node*> Scene::toggleGroup(std::string_view group) const {
    std::vector<Node*> members;
    forEach([&](Node& n) {
        if (n.kind() == NodeKind::Toggle && n.toggleGroup() == group) members.push_back(&n);
    });
    return members;
}

void Scene::press(const Node& button, int frames) {
    pressed_ = &button;
    pressFramesLeft_ = frames;
    touch();
}

void Scene::agePress() {
    // After press(b, 3) the count goes 3, 2, 1, and the third call ends the press.
    if (pressed_ == nullptr || --pressFramesLeft_ > 0) return;
    pressed_ = nullptr;
    touch();
}

void Scene::outline(std::vector<Outline> buttons, int frames) {
    outlined_ = std::move(buttons);
    outlineFramesLeft_ = outlined_.empty() ? 0 : frames;
    touch();
}

void Scene::ageOutlines(const std::function<bool(const Outline&)>& stillTrue) {
    if (outlined_.empty()) return;
    const size_t before = outlined_.size();
    if (--outlineFramesLeft_ <= 0) outlined_.clear();
    else std::erase_if(outlined_, [&](const Outline& o) { return !stillTrue(o); });
    // Outlines are only removed here, so an equal size means the same ones and no redraw.
    if (outlined_.size() != before) touch();
}

void Scene::selectToggle(Node& chosen) {
    for (Node* member : toggleGroup(chosen.toggleGroup())) member->setToggleOn(member == &chosen);
}

}  // namespace gv
