#include "game/house/ordered_code.h"

#include <stdexcept>
#include <string>

namespace gloamvale {

OrderedCode::OrderedCode(std::string_view answer, std::vector<bool*> progress, bool clueSeen, std::string_view forgiven)
    : answer_(answer), progress_(std::move(progress)), clueSeen_(clueSeen), forgiven_(forgiven) {
    if (answer_.size() < 2 || progress_.size() + 1 != answer_.size())
        throw std::logic_error("a code of " + std::to_string(answer_.size()) + " taps needs one flag fewer, not " +
                               std::to_string(progress_.size()));
}

void OrderedCode::clear() {
    for (bool* flag : progress_) *flag = false;
}

CodeTap OrderedCode::tap(char button) {
    // progress_[k - 1] is on once the first k taps were right, so place k of the answer is due.
    for (size_t place = answer_.size() - 1; place > 0; --place) {
        if (answer_[place] != button || !*progress_[place - 1]) continue;
        if (place + 1 == answer_.size()) return CodeTap::Opened;  // the flags stay as they are
        *progress_[place - 1] = false;
        *progress_[place] = true;
        return CodeTap::Advanced;
    }
    if (answer_.front() != button) {
        if (forgiven_.find(button) != std::string_view::npos) return CodeTap::Ignored;
        clear();
        return CodeTap::Cleared;
    }
    if (!clueSeen_) return CodeTap::Ignored;
    clear();
    *progress_.front() = true;
    return CodeTap::Advanced;
}

}  // namespace gloamvale
