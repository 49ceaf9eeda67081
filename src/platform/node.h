#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace gv {

class Scene;

enum class NodeKind { Group, Picture, Text, Button, Toggle };

const char* nodeKindName(NodeKind kind);

// A filled shape drawn when a picture has no art file (or under its art).
struct ShapeDef {
    enum class Kind { None, Rect, RoundRect, Ellipse };
    Kind kind = Kind::None;
    Colour fill{0, 0, 0, 0};
    Colour stroke{0, 0, 0, 0};
    float strokeWidth = 0.0f;
    float radius = 0.0f;  // corner radius of a RoundRect
};

struct TextStyle {
    std::string font = "sans";  // "sans" (Latin) or "gothic" (Japanese-capable)
    float size = 32.0f;         // layout units
    Colour colour{1, 1, 1, 1};
    float wrapWidth = 0.0f;  // 0: the node's width, or no wrapping when the node has none
    enum class Align { Left, Centre, Right } align = Align::Centre;
};

// Everything a node is made from; plain data with sensible defaults.
struct NodeDef {
    std::string name;
    NodeKind kind = NodeKind::Group;
    bool active = true;
    Vec2 position;  // from the parent's anchor point, layout units, y up
    Vec2 anchor;    // where in the parent the origin lies: -0.5..0.5 of its size, 0 = centre
    Vec2 size;      // layout units; the node's rectangle is centred on its origin
    Vec2 scale{1, 1};
    float rotation = 0.0f;  // degrees, counter-clockwise positive
    Colour colour;          // tints the picture
    std::string art;        // path below the art folder (SVG or PNG)
    std::string artOn;      // toggles: drawn instead of `art` while on
    ShapeDef shape;
    std::string text;
    TextStyle textStyle;
    std::string handler;       // buttons and toggles: the handler a tap runs
    bool blocks = false;       // takes taps (swallows them) though it draws nothing
    bool passthrough = false;  // a picture that lets taps through to what lies beneath it
    std::string toggleGroup;   // toggles: the group of which only one is on at a time, named by the scene
    bool toggleOn = false;
    std::string sourceFile;  // where the node was declared, for messages
    int sourceLine = 0;
};

// A node of a scene's tree. It knows its own flag and whether it is shown, and nothing about the game.
class Node {
public:
    Node(const NodeDef& def, Scene* scene, Node* parent);

    const std::string& name() const { return def_.name; }
    NodeKind kind() const { return def_.kind; }
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return active_; }
    bool shownInScene() const;
    void setActive(bool on);

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    void rotate(float degrees) { setRotation(rotation_ + degrees); }
    Colour colour() const { return colour_; }
    void setColour(Colour c);
    Vec2 size() const { return def_.size; }
    Vec2 anchor() const { return def_.anchor; }

    const std::string& art() const { return def_.art; }
    const std::string& artOn() const { return def_.artOn; }
    const ShapeDef& shape() const { return def_.shape; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& textStyle() const { return def_.textStyle; }

    const std::string& handler() const { return def_.handler; }
    bool blocks() const { return def_.blocks; }
    bool passthrough() const { return def_.passthrough; }
    // Buttons, toggles, blockers and every picture that draws something take taps, so whatever the
    // player sees covers what lies beneath it. Groups, texts and pictures marked `passthrough` do not.
    bool takesTaps() const;

    bool toggleOn() const { return toggleOn_; }
    void setToggleOn(bool on);
    const std::string& toggleGroup() const { return def_.toggleGroup; }

    const std::string& sourceFile() const { return def_.sourceFile; }
    int sourceLine() const { return def_.sourceLine; }

    // Maps this node's local coordinates (its rectangle is centred on 0,0) into its parent's.
    Affine localTransform() const;
    // Maps local coordinates into canvas layout units.
    Affine worldTransform() const;

private:
    friend class Scene;
    void touch();

    NodeDef def_;
    Scene* scene_;
    Node* parent_;
    std::vector<Node*> children_;
    bool active_;
    Vec2 position_;
    Vec2 scale_;
    float rotation_;
    Colour colour_;
    std::string text_;
    bool toggleOn_;
};

}  // namespace gv
