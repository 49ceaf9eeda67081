#include "behaviours/nejiscript.h"

#include "platform/node.h"

namespace gloamvale {

namespace {
constexpr float kDegreesPerFrame = 6.0f;  // a full turn every 2 seconds
}  // namespace

void nejiscript::update() { node()->rotate(kDegreesPerFrame); }

}  // namespace gloamvale
