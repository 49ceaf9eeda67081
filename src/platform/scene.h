#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/node.h"
#include "platform/string_map.h"

namespace gv {

// A tree of nodes under a canvas-sized root, with a name index. Nodes live as long as the scene.
class Scene {
public:
    // `canvas`: the root's size in layout units, which the top nodes are laid out in.
    Scene(std::string name, Vec2 canvas);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // Adds a node under parent (the root when null). Names must be unique; the loader checks that.
    Node& add(const NodeDef& def, Node* parent = nullptr);
    Node* find(std::string_view name) const;

    // Visits every node in draw order (file order, parents before children).
    void forEach(const std::function<void(Node&)>& visit) const;
    // Visits shown nodes only, in draw order, skipping hidden subtrees.
    void forEachShown(const std::function<void(Node&)>& visit) const;

    // Nodes of one toggle group, in draw order.
    std::vector<Node*> toggleGroup(std::string_view group) const;
    // Switches `chosen` on and every other toggle of its group off.
    void selectToggle(Node& chosen);

    size_t nodeCount() const { return nodes_.size(); }

    // Bumped on every visible change; drawing can skip a frame when it has not moved.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    // The button a tap has just run, shown pressed for a few frames so every tap is seen. Only
    // the drawing looks at it: the node itself is not changed.
    void press(const Node& button, int frames);
    const Node* pressed() const { return pressed_; }
    // Counts one frame of the press down; the press ends when none are left.
    void agePress();

    // Buttons drawn outlined for a few frames, to show the player what a tap can reach; like a
    // press, only the drawing looks at them.
    struct Outline {
        const Node* button = nullptr;
        Vec2 point;  // where a tap reached it when it was outlined
    };
    void outline(std::vector<Outline> buttons, int frames);
    const std::vector<Outline>& outlined() const { return outlined_; }
    // Counts one frame down, and keeps only the outlines `stillTrue` holds for.
    void ageOutlines(const std::function<bool(const Outline&)>& stillTrue);

private:
    std::string name_;
    std::deque<Node> nodes_;
    Node* root_;
    StringMap<Node*> byName_;
    std::uint64_t revision_ = 1;
    const Node* pressed_ = nullptr;
    int pressFramesLeft_ = 0;
    std::vector<Outline> outlined_;
    int outlineFramesLeft_ = 0;
};

}  // namespace gv
