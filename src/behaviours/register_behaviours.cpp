/*
 * Hands the engine one factory per behaviour class, each filed under a name string, so that
 * behaviours can be created by name without the engine knowing their types. Registering only
 * stores the means of making them; it constructs no behaviour itself.
 */
#include "behaviours/register_behaviours.h"

#include <memory>

#include "behaviours/idougokierukurikaesiScript.h"
#include "behaviours/irohenkaScript.h"
#include "behaviours/jumpScript.h"
#include "behaviours/jyougesayuuugokiScript.h"
#include "behaviours/kakudaisyukusyouScript.h"
#include "behaviours/kumougokiscript.h"
#include "behaviours/nejiscript.h"
#include "behaviours/tateidoukieruScript.h"
#include "behaviours/usukunattekieruScript.h"
#include "behaviours/yokoyurenagaraidouScript.h"
#include "behaviours/yuureiarawareruScript.h"
#include "platform/engine.h"

namespace gloamvale {

namespace {
template <typename Behaviour>
void add(gv::Engine& engine, const char* className) {
    // Each call of the factory builds a separate object, so two pictures with the same behaviour
    // do not share its position or direction flags.
    engine.registerScript(className, [] { return std::make_unique<Behaviour>(); });
}
}  // namespace

void registerBehaviours(gv::Engine& engine) {
    // The type and the string are not checked against each other by the compiler: a misspelt name
    // still builds. A new behaviour needs its header included above and its own line here.
    add<idougokierukurikaesiScript>(engine, "idougokierukurikaesiScript");
    add<irohenkaScript>(engine, "irohenkaScript");
    add<jumpScript>(engine, "jumpScript");
    add<jyougesayuuugokiScript>(engine, "jyougesayuuugokiScript");
    add<kakudaisyukusyouScript>(engine, "kakudaisyukusyouScript");
    add<kumougokiscript>(engine, "kumougokiscript");
    add<nejiscript>(engine, "nejiscript");
    add<tateidoukieruScript>(engine, "tateidoukieruScript");
    add<usukunattekieruScript>(engine, "usukunattekieruScript");
    add<yokoyurenagaraidouScript>(engine, "yokoyurenagaraidouScript");
    add<yuureiarawareruScript>(engine, "yuureiarawareruScript");
}

}  // namespace gloamvale
