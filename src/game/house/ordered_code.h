#pragma once

// Codes entered one tap at a time on a row of buttons. The player's progress lives in the
// puzzle's own saved flags: flag k is on once the first k taps of the answer were right, and
// at most one of them is on at a time.
#include <string_view>
#include <vector>

namespace gloamvale {

enum class CodeTap {
    Opened,    // the last tap of the answer, after all the others in order
    Advanced,  // a right tap that moves the progress on (the first tap included)
    Ignored,   // the first button before the clue was seen, or a forgiven wrong tap: nothing changes
    Cleared,   // a wrong tap: the progress is gone
};

class OrderedCode {
public:
    // answer: one letter per tap, each button's letter as its handler names it. progress: the
    // answer's length less one flags, in order. clueSeen: whether the answer's first tap may start
    // the code (until then it is ignored). forgiven: buttons whose wrong tap leaves the progress as
    // it is, where every other wrong tap clears it.
    OrderedCode(std::string_view answer, std::vector<bool*> progress, bool clueSeen = true, std::string_view forgiven = {});

    // A tap on the button with this letter. A button that is due at several places of the
    // answer takes the furthest one the progress reaches; the answer's first button, when no
    // later place is due, always starts the code afresh.
    CodeTap tap(char button);
    void clear();

private:
    std::string_view answer_;
    std::vector<bool*> progress_;
    bool clueSeen_;
    std::string_view forgiven_;
};

}  // namespace gloamvale
