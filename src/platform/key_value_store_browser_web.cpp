#include <emscripten.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <map>
#include <sstream>
#include <utility>

#include "platform/debug_log.h"
#include "platform/key_value_store_browser.h"
#include "platform/key_value_store_fallback.h"

namespace gv {
namespace {

// The text kept in localStorage: a first line naming the format, then one "key<TAB>value" line
// per slot. Keys are the game's slot names; one holding a tab or a line break is refused.
constexpr const char* kFormatLine = "gloamvale-save 1";

// The stored text, or null when there is none; "!" followed by why when storage cannot be used.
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

// Null when the text was stored; otherwise why not (storage full, switched off), to be freed.
EM_JS(char*, browser_storage_write, (const char* key, const char* text), {
    var why;
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (e) {
        why = 'the browser refused to store the save: ' + e;
    }
    var size = lengthBytesUTF8(why) + 1;
    var copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
});

struct OwnedText {
    char* text;
    ~OwnedText() { std::free(text); }
};

using Slots = std::map<std::string, int, std::less<>>;

std::string serialise(const Slots& slots) {
    std::string text = kFormatLine;
    for (const auto& [key, value] : slots) text += "\n" + key + "\t" + std::to_string(value);
    return text;
}

bool parse(const std::string& text, Slots& slots) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFormatLine) return false;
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

class BrowserStore final : public KeyValueStore {
public:
    BrowserStore(std::string key, Slots slots, std::string keptAsideAs)
        : key_(std::move(key)), slots_(std::move(slots)), keptAsideAs_(std::move(keptAsideAs)) {}

    int getInt(std::string_view key, int fallback) override {
        if (inTransaction_) {
            if (auto it = pending_.find(key); it != pending_.end()) return it->second;
        }
        auto it = slots_.find(key);
        return it == slots_.end() ? fallback : it->second;
    }

    bool setInt(std::string_view key, int value) override {
        if (key.empty() || key.find_first_of("\t\n\r") != std::string_view::npos) {
            error_ = "cannot write a key holding a tab or a line break";
            if (inTransaction_) failed_ = true;
            else unflushedFailure_ = true;
            return false;
        }
        if (inTransaction_) {
            if (failed_) return false;
            pending_.insert_or_assign(std::string(key), value);
            return true;
        }
        Slots next = slots_;
        next.insert_or_assign(std::string(key), value);
        if (!store(next)) {
            unflushedFailure_ = true;
            return false;
        }
        return true;
    }

    // Every write is stored before it returns; what is left to report is one that was not.
    bool flush() override {
        if (inTransaction_) {
            error_ = "flush inside a transaction: its writes land when it commits";
            return false;
        }
        if (unflushedFailure_) {
            unflushedFailure_ = false;
            if (error_.empty()) error_ = "an earlier write failed";
            return false;
        }
        error_.clear();
        return true;
    }

    bool transaction(const std::function<void(KeyValueStore&)>& writes) override {
        // A nested call joins the transaction already open, as on every store.
        if (inTransaction_) return runWrites(writes);
        inTransaction_ = true;
        failed_ = false;
        pending_.clear();
        runWrites(writes);
        inTransaction_ = false;
        if (failed_) {
            pending_.clear();
            unflushedFailure_ = true;
            return false;
        }
        Slots next = slots_;
        for (auto& [key, value] : pending_) next.insert_or_assign(key, value);
        pending_.clear();
        if (!store(next)) {
            unflushedFailure_ = true;
            return false;
        }
        return true;
    }

    const std::string& lastError() const override { return error_; }
    bool persists() const override { return true; }
    const std::string& keptAsideAs() const override { return keptAsideAs_; }

private:
    // Writes every slot as one text; the slots change only once the browser has stored it.
    bool store(Slots& next) {
        OwnedText refused{browser_storage_write(key_.c_str(), serialise(next).c_str())};
        if (refused.text != nullptr) {
            error_ = refused.text;
            debugLog("save: " + error_ + "; the previous save is kept");
            return false;
        }
        slots_ = std::move(next);
        error_.clear();
        return true;
    }

    bool runWrites(const std::function<void(KeyValueStore&)>& writes) {
        try {
            writes(*this);
            return !failed_;
        } catch (const std::exception& e) {
            error_ = std::string("save transaction threw: ") + e.what();
        } catch (...) {
            error_ = "save transaction threw an unknown exception";
        }
        failed_ = true;
        debugLog("save: " + error_ + "; nothing was written");
        return false;
    }

    std::string key_;
    Slots slots_;
    Slots pending_;
    std::string error_;
    std::string keptAsideAs_;
    bool inTransaction_ = false;
    bool failed_ = false;
    bool unflushedFailure_ = false;
};

std::string asideKey(const std::string& key) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    return key + ".corrupt-" + stamp;
}

}  // namespace

std::unique_ptr<KeyValueStore> openBrowserStore(const std::string& key) {
    OwnedText stored{browser_storage_read(key.c_str())};
    Slots slots;
    if (stored.text == nullptr) return std::make_unique<BrowserStore>(key, std::move(slots), "");
    const std::string text = stored.text;
    if (!text.empty() && text[0] == '!') {
        const std::string line = "the browser's storage cannot be used (" + text.substr(1) + "); saves will not persist this run";
        debugLog("save: " + line);
        return createFallbackMemoryStore(line);
    }
    if (parse(text, slots)) return std::make_unique<BrowserStore>(key, std::move(slots), "");
    // Never thrown away: the unreadable save is kept under a name of its own.
    const std::string aside = asideKey(key);
    OwnedText refused{browser_storage_write(aside.c_str(), text.c_str())};
    if (refused.text != nullptr) {
        const std::string line = "the save could not be read and could not be kept aside (" + std::string(refused.text) +
                                 "); saves will not persist this run";
        debugLog("save: " + line);
        return createFallbackMemoryStore(line);
    }
    debugLog("save: " + key + " could not be read; kept it as " + aside + " and started a fresh save");
    return std::make_unique<BrowserStore>(key, Slots{}, aside);
}

}  // namespace gv
