#pragma once

#include <string>

namespace gv {
class Scene;
// The shown part of a scene as an indented text tree: name, kind, position, what it is bound to.
std::string dumpShownTree(const Scene& scene);
}  // namespace gv
