#include <emscripten.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/debug_log.h"
#include "platform/key_value_store_browser.h"
#include "platform/key_value_store_fallback.h"
#include "platform/key_value_store_kept.h"

namespace gv {
namespace {

// The stored text, or null when there is none; "!" followed by why when storage cannot be used.
// clang-format off
EM_JS(char*, browser_storage_read, (const char* key), {
    var text;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        text = '!' + e;
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

// Null when the text was stored; otherwise why not (storage full, switched off), to be freed.
// clang-format off
EM_JS(char*, browser_storage_write, (const char* key, const char* text), {
    var why;
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        // The page then asks the browser to keep its storage (navigator.storage.persist).
        if (Module.gameSaved) Module.gameSaved();
        return 0;
    } catch (e) {
        why = 'the browser refused to store the save: ' + e;
    }
    var size = lengthBytesUTF8(why) + 1;
    var copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
});
// clang-format on

// One copy of the game at a time on the save: a Web Lock named after it, asked for as the store
// opens and held for the page's life (the browser lets go of it when the page goes, however it
// goes). The answer comes a moment later (up to a few seconds when another page holds it); until
// then the save is taken as this page's.
//
// A page not served from a secure address has no Web Locks: there a heartbeat in localStorage
// (`key`.owner, this page's id and when it last beat) stands in. A heartbeat fresher than a few
// seconds from another page means another copy holds the save; the page whose heartbeat is
// overtaken stops saving (so two copies never both write), and a page that is left clears its own.
// A hidden page's timers are slowed by the browser, so its heartbeat may go stale and a newer copy
// take the save over: the older one then saves no more.
// clang-format off
EM_JS(void, browser_save_lock_request, (const char* key), {
    Module.saveLock = 'asking';
    var save = UTF8ToString(key);
    var told = function () {
        Module.saveLock = 'elsewhere';
        console.log('save: another copy of the game has the save open; saves will not persist this run');
    };
    if (navigator.locks && navigator.locks.request && window.AbortController) {
        // Queued, not refused at once: a page reloaded asks while the page it replaces may not
        // have let go yet. Still held after a while, it is another copy's.
        var giveUp = new AbortController();
        var waiting = setTimeout(function () { giveUp.abort(); }, 2500);
        navigator.locks.request(save + '.lock', {signal: giveUp.signal}, function (lock) {
            clearTimeout(waiting);
            Module.saveLock = 'held';
            return new Promise(function () {});
        }).catch(function (e) {
            if (e && e.name === 'AbortError') told();
            else Module.saveLock = 'unsupported';
        });
        return;
    }
    var ownerKey = save + '.owner';
    var me = Math.random().toString(36).slice(2) + '-' + Date.now().toString(36);
    var freshMs = 8000;
    var owner = function () {
        try { return JSON.parse(localStorage.getItem(ownerKey) || 'null'); } catch (e) { return null; }
    };
    var beat = function () {
        try { localStorage.setItem(ownerKey, JSON.stringify({id: me, at: Date.now()})); } catch (e) {}
    };
    // True once another copy's fresh heartbeat is seen: from then on this page saves nothing.
    Module.saveTakenElsewhere = function () {
        if (Module.saveLock === 'elsewhere') return true;
        var o = owner();
        if (o && o.id !== me && Date.now() - o.at < freshMs) {
            told();
            return true;
        }
        return false;
    };
    if (Module.saveTakenElsewhere()) return;
    beat();
    Module.saveLock = 'heartbeat';
    setInterval(function () { if (!Module.saveTakenElsewhere()) beat(); }, 2000);
    window.addEventListener('pagehide', function () {
        var o = owner();
        if (o && o.id === me) {
            try { localStorage.removeItem(ownerKey); } catch (e) {}
        }
    });
});
// clang-format on

// clang-format off
EM_JS(int, browser_save_lock_elsewhere, (), {
    if (Module.saveLock === 'heartbeat') return Module.saveTakenElsewhere() ? 1 : 0;
    return Module.saveLock === 'elsewhere' ? 1 : 0;
});
// clang-format on

gv::NoSaveReason lockedByAnotherCopy() {
    return browser_save_lock_elsewhere() != 0 ? gv::NoSaveReason::AnotherCopy : gv::NoSaveReason::None;
}

struct OwnedText {
    char* text;
    ~OwnedText() { std::free(text); }
};

bool write(const std::string& key, const std::string& text, std::string& error) {
    OwnedText refused{browser_storage_write(key.c_str(), text.c_str())};
    if (refused.text == nullptr) return true;
    error = refused.text;
    return false;
}

// The text kept in localStorage: a first line naming the format (the game's own), then one
// "key<TAB>value" line per slot. Keys are the game's slot names; one holding a tab or a line
// break is refused.
bool serialise(const StoredSlots& slots, const std::string& formatLine, std::string& text, std::string& error) {
    text = formatLine;
    for (const auto& [key, value] : slots) {
        if (key.empty() || key.find_first_of("\t\n\r") != std::string::npos) {
            error = "cannot keep a key that is empty or holds a tab or a line break";
            return false;
        }
        text += "\n" + key + "\t" + std::to_string(value);
    }
    return true;
}

bool parse(const std::string& text, const std::string& formatLine, StoredSlots& slots) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != formatLine) return false;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) return false;
        const std::string number = line.substr(tab + 1);
        char* end = nullptr;
        const long long value = std::strtoll(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
        slots[line.substr(0, tab)] = static_cast<int>(value);
    }
    return true;
}

std::string asideKey(const std::string& key) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    return key + ".corrupt-" + stamp;
}

std::unique_ptr<KeyValueStore> keptUnder(const std::string& key, const std::string& formatLine, StoredSlots slots,
                                         std::string keptAsideAs = {}) {
    KeepSlots keep = [key, formatLine](const StoredSlots& all, std::string& error) {
        std::string text;
        return serialise(all, formatLine, text, error) && write(key, text, error);
    };
    return createKeptMemoryStore(std::move(slots), std::move(keep), std::move(keptAsideAs), lockedByAnotherCopy);
}

std::unique_ptr<KeyValueStore> notPersisting(const std::string& why) {
    const std::string line = why + "; saves will not persist this run";
    debugLog("save: " + line);
    return createFallbackMemoryStore(line);
}

}  // namespace

std::unique_ptr<KeyValueStore> openBrowserStore(const std::string& key, const std::string& formatLine) {
    browser_save_lock_request(key.c_str());
    OwnedText stored{browser_storage_read(key.c_str())};
    if (stored.text == nullptr) return keptUnder(key, formatLine, {});
    const std::string text = stored.text;
    if (!text.empty() && text[0] == '!') return notPersisting("the browser's storage cannot be used (" + text.substr(1) + ")");
    StoredSlots slots;
    if (parse(text, formatLine, slots)) return keptUnder(key, formatLine, std::move(slots));
    // Never thrown away: the unreadable save is kept under a name of its own, then replaced by
    // an empty one, so the next page does not keep it aside again.
    const std::string aside = asideKey(key);
    std::string error;
    if (!write(aside, text, error) || !write(key, formatLine, error))
        return notPersisting("the save could not be read, nor kept aside (" + error + ")");
    debugLog("save: " + key + " could not be read; kept it as " + aside + " and started a fresh save");
    return keptUnder(key, formatLine, {}, aside);
}

}  // namespace gv
