#include <emscripten.h>

#include <utility>

#include "platform/page_visibility.h"

namespace {

std::function<void(bool)>& watcher() {
    static std::function<void(bool)> changed;
    return changed;
}

// The page's listeners, added once; each calls back into the game before its event returns.
// clang-format off
EM_JS(void, page_visibility_listen, (), {
    if (Module.pageVisibilityListening) return;
    Module.pageVisibilityListening = true;
    var tell = function (inSight) { Module._gv_page_visibility(inSight ? 1 : 0); };
    document.addEventListener('visibilitychange', function () { tell(document.visibilityState === 'visible'); });
    window.addEventListener('pagehide', function () { tell(false); });
    window.addEventListener('pageshow', function () { tell(document.visibilityState === 'visible'); });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gv_page_visibility(int inSight) {
    if (watcher()) watcher()(inSight != 0);
}

namespace gv {

void watchPageVisibility(std::function<void(bool inSight)> changed) {
    watcher() = std::move(changed);
    page_visibility_listen();
}

}  // namespace gv
