#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/string_map.h"

namespace gv {

// Flat key -> text settings from settings.yaml (nested maps become dotted keys, e.g.
// "adverts.banner_unit"). Once told the game's prefix (overrideFrom), an environment variable
// <PREFIX><KEY> with dots as underscores and in upper case (<PREFIX>ADVERTS_BANNER_UNIT)
// overrides the file.
class Settings {
public:
    Settings() = default;
    // Throws std::runtime_error with file and line when the file exists but is malformed.
    static Settings load(const std::string& path);
    // The same from the text of such a file; `path` names it in errors.
    static Settings parse(const std::string& text, const std::string& path);

    std::string text(std::string_view key, std::string_view fallback = "") const;
    // Numbers are checked against the type they become before any conversion: a value that is
    // not a number, or does not fit, is reported once and the fallback used.
    double number(std::string_view key, double fallback) const;
    // Finite as a float too: 1e39 is a double, but no float.
    float floatNumber(std::string_view key, float fallback) const;
    // A whole number from `lowest` to `highest`.
    long long wholeNumber(std::string_view key, long long fallback, long long lowest, long long highest) const;
    void set(std::string_view key, std::string value);
    // From now on the environment's <prefix><KEY> wins over the file (an empty prefix: never).
    void overrideFrom(std::string environmentPrefix);
    // Every key the file gave, in no particular order.
    std::vector<std::string> keys() const;

private:
    // The text of a setting, the environment's first; nothing when neither gives it.
    bool raw(std::string_view key, std::string& value) const;

    // The environment's value for `key`, or null.
    const char* fromEnvironment(std::string_view key) const;

    StringMap<std::string> values_;
    std::string environmentPrefix_;
};

}  // namespace gv
