#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace gv {

// A notification with any number of listeners. connect() returns an id for disconnect().
// Emitting copies the listener list first, so a listener may disconnect itself safely.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Connection = int;

    Connection connect(Listener fn) {
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }

    void disconnect(Connection id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    void disconnectAll() { listeners_.clear(); }

    bool empty() const { return listeners_.empty(); }

    void emit(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& [id, fn] : snapshot) {
            if (stillConnected(id)) fn(args...);
        }
    }

private:
    bool stillConnected(Connection id) const {
        for (const auto& entry : listeners_)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<Connection, Listener>> listeners_;
    Connection lastId_ = 0;
};

}  // namespace gv
