#pragma once

#include <functional>

namespace gv {

// A browser page's own word that it went out of sight or came back: `visibilitychange`, and
// `pagehide` as the page is left (it may be thrown away after that without another word), and
// `pageshow` when it comes back from the browser's back-forward cache. `changed` is called at
// once, from inside the page's event, so what it keeps is kept before the event returns. The
// desktop has no such events (SDL's window events say it all): there this does nothing. One
// watcher at a time; a later call replaces it.
void watchPageVisibility(std::function<void(bool inSight)> changed);

}  // namespace gv
