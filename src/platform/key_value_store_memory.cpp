/*
 * Keeps integer slots in a map and can have another storage take them before a change counts.
 * Single writes and finished transactions both build a full copy of the slots and pass it to
 * land(), which swaps it in only if it is accepted. Writes inside a transaction wait in a separate
 * map that reads consult first. The three factories at the end share one class and differ in the
 * note, reason and callbacks they give it.
 */
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/key_value_store_fallback.h"
#include "platform/key_value_store_kept.h"

namespace gv {
namespace {

using Slots = StoredSlots;

class MemoryStore final : public KeyValueStore {
public:
    // A store with a note stands in for a save file it could not use, so it does not persist.
    MemoryStore(std::string note, std::string keptAsideAs, Slots initial = {}, KeepSlots keep = {},
                NoSaveReason why = NoSaveReason::Unknown, SavesBlocked blocked = {})
        : note_(std::move(note)),
          error_(note_),
          keptAsideAs_(std::move(keptAsideAs)),
          slots_(std::move(initial)),
          keep_(std::move(keep)),
          why_(note_.empty() ? NoSaveReason::None : why),
          blocked_(std::move(blocked)) {}

    int getInt(std::string_view key, int fallback) override {
        if (inTransaction_) {
            if (auto it = pending_.find(key); it != pending_.end()) return it->second;
        }
        auto it = slots_.find(key);
        return it == slots_.end() ? fallback : it->second;
    }

    bool setInt(std::string_view key, int value) override {
        if (inTransaction_) {
            pending_.insert_or_assign(std::string(key), value);
            return true;
        }
        // Work on a copy, so a refused write leaves the current slots as they were.
        Slots next = slots_;
        next.insert_or_assign(std::string(key), value);
        return land(std::move(next));
    }

    // Every write is kept before it returns; what is left to report is one that was not.
    bool flush() override {
        // A failed landing is reported once: the first flush after it returns false and the next
        // returns true, unless another landing failed in between.
        if (!unflushedFailure_) return true;
        unflushedFailure_ = false;
        return false;
    }

    bool transaction(const std::function<void(KeyValueStore&)>& writes) override {
        // A nested call joins the transaction already open: its writes land with the outer
        // ones, and a failure inside it fails the whole thing.
        if (inTransaction_) return runWrites(writes);

        inTransaction_ = true;
        failed_ = false;
        // The result can be ignored because failed_ carries it. Exceptions from the callback are
        // caught inside, so inTransaction_ is still reset below.
        runWrites(writes);
        inTransaction_ = false;
        if (failed_) {
            pending_.clear();
            return false;
        }
        Slots next = slots_;
        // With slots a=1, b=2 and pending b=5, next becomes a=1, b=5 and is handed over in one
        // call, however many writes there were.
        for (auto& [key, value] : pending_) next.insert_or_assign(key, value);
        pending_.clear();
        return land(std::move(next));
    }

    const std::string& lastError() const override { return error_; }
    bool persists() const override { return whyNotPersisting() == NoSaveReason::None; }
    NoSaveReason whyNotPersisting() const override {
        // A reason fixed at construction wins. The callback is tested first because calling an
        // empty std::function throws.
        if (why_ != NoSaveReason::None || !blocked_) return why_;
        return blocked_();
    }
    const std::string& keptAsideAs() const override { return keptAsideAs_; }

private:
    // The slots change only once `keep_`, if there is one, has them all.
    bool land(Slots next) {
        std::string why;
        if (blocked_ && blocked_() != NoSaveReason::None) {
            error_ = "another copy of the game holds the save; saves will not persist this run";
            unflushedFailure_ = true;
            return false;
        }
        if (keep_ && !keep_(next, why)) {
            error_ = why;
            unflushedFailure_ = true;
            debugLog("save: " + error_ + "; the previous save is kept");
            return false;
        }
        slots_ = std::move(next);
        // Back to the note rather than to blank, so a fallback store still gives its reason after
        // a successful write.
        error_ = note_;
        return true;
    }

    bool runWrites(const std::function<void(KeyValueStore&)>& writes) {
        try {
            writes(*this);
            return !failed_;
        } catch (const std::exception& e) {
            fail(std::string("save transaction threw: ") + e.what());
        } catch (...) {
            fail("save transaction threw an unknown exception");
        }
        return false;
    }

    void fail(std::string why) {
        // Stays set until the next outermost transaction starts, so an outer one fails even if its
        // callback ignores a nested call's false.
        failed_ = true;
        error_ = std::move(why);
        debugLog("save: " + error_ + "; nothing was written");
    }

    // Must stay declared before error_ and why_: members initialise in declaration order, and both
    // read it.
    std::string note_;
    std::string error_;
    std::string keptAsideAs_;
    Slots slots_;
    Slots pending_;
    KeepSlots keep_;
    NoSaveReason why_;
    SavesBlocked blocked_;
    bool inTransaction_ = false;
    bool failed_ = false;
    bool unflushedFailure_ = false;
};

}  // namespace

std::unique_ptr<KeyValueStore> createMemoryStore() { return std::make_unique<MemoryStore>("", ""); }

std::unique_ptr<KeyValueStore> createKeptMemoryStore(StoredSlots initial, KeepSlots keep, std::string keptAsideAs, SavesBlocked blocked) {
    return std::make_unique<MemoryStore>("", std::move(keptAsideAs), std::move(initial), std::move(keep), NoSaveReason::None,
                                         std::move(blocked));
}

std::unique_ptr<KeyValueStore> createFallbackMemoryStore(std::string reason, std::string keptAsideAs, NoSaveReason why) {
    // The constructor takes an empty note to mean a store that persists, so a fallback needs some
    // text.
    if (reason.empty()) reason = "saves will not persist this run";
    // None would likewise make persists() return true.
    if (why == NoSaveReason::None) why = NoSaveReason::Unknown;
    return std::make_unique<MemoryStore>(std::move(reason), std::move(keptAsideAs), Slots{}, KeepSlots{}, why);
}

}  // namespace gv
