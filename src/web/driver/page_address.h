#pragma once

#include <string>
#include <string_view>

namespace gv {

// The query of the page's address (?script=whole_game.gv&store=browser).
class PageAddress {
public:
    static PageAddress current();
    explicit PageAddress(std::string query) : query_(std::move(query)) {}

    // The decoded value of `name`; empty when the query does not hold it.
    std::string parameter(std::string_view name) const;

private:
    std::string query_;
};

}  // namespace gv
