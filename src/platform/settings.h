#pragma once

#include <string>
#include <string_view>

#include "platform/string_map.h"

namespace gv {

// Flat key -> text settings from settings.yaml (nested maps become dotted keys, e.g.
// "adverts.banner_unit"). An environment variable GLOAMVALE_<KEY> with dots as underscores and
// in upper case (GLOAMVALE_ADVERTS_BANNER_UNIT) overrides the file.
class Settings {
public:
    Settings() = default;
    // Throws std::runtime_error with file and line when the file exists but is malformed.
    static Settings load(const std::string& path);

    std::string text(std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view key, double fallback) const;
    void set(std::string_view key, std::string value);

private:
    StringMap<std::string> values_;
};

}  // namespace gv
