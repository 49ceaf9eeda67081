/*
 * Passes a script's requests on to the engine that attach() gave it. The engine pointer goes
 * through one check at each call, so a request made before attach(), for example in a script's
 * constructor, throws std::logic_error instead of following a null pointer.
 */
#include "platform/script.h"

#include <stdexcept>

#include "platform/engine.h"

namespace gv {

namespace {
Engine& require(Engine* engine) {
    if (engine == nullptr) throw std::logic_error("a script used the engine before its scene was loaded");
    return *engine;
}
}  // namespace

// The script goes along with the name, since two scripts may each have a sequence of the same
// name.
void Script::startSequence(std::string_view name) { require(engine_).startSequence(*this, name); }
void Script::stopSequence(std::string_view name) { require(engine_).stopSequence(*this, name); }
void Script::loadScene(std::string_view name) { require(engine_).requestScene(std::string(name)); }
void Script::prepareScene(std::string_view name) { require(engine_).prepareScene(name); }
void Script::setTargetFrameRate(int framesPerSecond) { require(engine_).requireFrameRate(framesPerSecond); }
int Script::framesPerSecond() const { return require(engine_).stage().framesPerSecond; }
void Script::outlineReachableButtons(double seconds) { require(engine_).outlineReachableButtons(seconds); }
std::vector<Node*> Script::reachableButtons() const {
    std::vector<Node*> nodes;
    // Keeps the engine's order and takes only the node of each entry.
    for (const ReachedButton& reached : require(engine_).reachableButtons()) nodes.push_back(reached.button);
    return nodes;
}
KeyValueStore& Script::store() const { return *require(engine_).services().store; }
AdvertService& Script::adverts() const { return *require(engine_).services().adverts; }
const Settings& Script::settings() const { return *require(engine_).services().settings; }

}  // namespace gv
