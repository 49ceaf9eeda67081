#pragma once

namespace gv {
class Engine;
}

namespace gloamvale {

// Every motion behaviour class, by the name scenes give it under a node's `behaviours:`.
void registerBehaviours(gv::Engine& engine);

}  // namespace gloamvale
