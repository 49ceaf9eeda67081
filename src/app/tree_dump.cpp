/*
 * Walks the scene depth first and writes one line per node into a single shared stream, each level
 * two spaces deeper than its parent. The root gets no line of its own; its children start at depth
 * 1 under the scene's name.
 */
#include "app/tree_dump.h"

#include <sstream>

#include "platform/scene.h"

namespace gv {

namespace {
void dumpNode(const Node& node, int depth, std::ostringstream& out) {
    // Returning here also skips the children, so a switched-off node hides its whole branch even
    // where their own flags are on.
    if (!node.activeSelf()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name() << " (" << nodeKindName(node.kind()) << ")"
        << " at " << node.position().x << "," << node.position().y;
    if (node.size().x > 0 || node.size().y > 0) out << " size " << node.size().x << "x" << node.size().y;
    if (!node.handler().empty()) out << " -> " << node.handler();
    if (node.kind() == NodeKind::Toggle) out << (node.toggleOn() ? " [on]" : " [off]");
    if (node.colour().a != 1.0f) out << " alpha " << node.colour().a;
    if (!node.text().empty()) out << " \"" << node.text() << "\"";
    out << "\n";
    for (const Node* child : node.children()) dumpNode(*child, depth + 1, out);
}
}  // namespace

std::string dumpShownTree(const Scene& scene) {
    std::ostringstream out;
    out << "scene " << scene.name() << "\n";
    for (const Node* child : scene.root().children()) dumpNode(*child, 1, out);
    return out.str();
}

}  // namespace gv
