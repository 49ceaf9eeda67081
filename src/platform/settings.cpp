/*
 * Reads a YAML map into a flat table of dotted names and text values, which become numbers only
 * when a caller asks for one. load() hands the file's text to parse(), which flattens it; a file
 * that breaks the rules throws std::runtime_error with its path. Lookups try the environment
 * first, then the table, then the caller's fallback. Text that is no fitting number does not
 * throw: it is logged and the fallback is used.
 */
#include "platform/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include <yaml-cpp/yaml.h>

#include "platform/debug_log.h"
#include "platform/number_text.h"
#include "platform/yaml_text.h"

namespace gv {
namespace {

[[noreturn]] void fail(const std::string& path, const YAML::Mark& mark, const std::string& what) {
    std::string message = path;
    // Marks count lines from 0, editors from 1; a null mark leaves the line out.
    if (!mark.is_null()) message += ":" + std::to_string(mark.line + 1);
    throw std::runtime_error(message + ": " + what);
}

void flatten(const YAML::Node& node, const std::string& prefix, const std::string& path, StringMap<std::string>& out) {
    switch (node.Type()) {
        case YAML::NodeType::Null:
        // The name stays known with an empty value: text() then gives the empty text, not the
        // fallback.
        case YAML::NodeType::Undefined: out[prefix] = ""; return;
        case YAML::NodeType::Scalar: out[prefix] = node.Scalar(); return;
        case YAML::NodeType::Sequence:
            // A list has no dotted key that a lookup could name; refuse it rather than drop it.
            fail(path, node.Mark(), "setting '" + prefix + "' is a list; settings are single values or maps");
        case YAML::NodeType::Map:
            for (const auto& entry : node) {
                if (!entry.first.IsScalar() || entry.first.Scalar().empty())
                    fail(path, entry.first.Mark(), "setting names must be plain words");
                // banner_unit inside adverts becomes adverts.banner_unit; at the top level the
                // prefix is empty and no dot is put in front.
                const std::string key = prefix.empty() ? entry.first.Scalar() : prefix + "." + entry.first.Scalar();
                // Different spellings can meet in one key: 'a.b' at the top level and b inside a
                // both give a.b.
                if (out.contains(key)) fail(path, entry.first.Mark(), "setting '" + key + "' is given twice");
                flatten(entry.second, key, path, out);
            }
            return;
    }
}

// <PREFIX>ADVERTS_BANNER_UNIT for "adverts.banner_unit": anything that cannot be in a variable
// name becomes an underscore.
std::string environmentName(std::string_view prefix, std::string_view key) {
    std::string name(prefix);
    for (char c : key) {
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double value = 0;
    // Infinity and NaN are refused as well, and out stays as it was on failure.
    if (!parseDecimal(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Each bad value is reported once per run, however often it is read.
template <typename Number>
Number reportBadNumber(std::string_view key, const std::string& value, const std::string& wanted, Number fallback) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(std::string(key) + '\n' + value).second) {
        std::ostringstream shown;
        shown << fallback;
        debugLog("settings: '" + std::string(key) + "' is '" + value + "', not " + wanted + "; using " + shown.str());
    }
    return fallback;
}

// Goes through a stream for the short form, 3.40282e+38; std::to_string would write out all 39
// digits.
std::string formatFloatLimit() {
    std::ostringstream out;
    out << std::numeric_limits<float>::max();
    return out.str();
}

}  // namespace

Settings Settings::load(const std::string& path) {
    std::error_code ec;
    // Having no file is no error: the table is simply empty.
    if (!std::filesystem::exists(path, ec)) return Settings{};
    std::string text;
    try {
        text = readYamlText(path, FileKind::Settings);
    } catch (const UnreadableFile& e) {
        fail(path, YAML::Mark::null_mark(), e.why);
    }
    return parse(text, path);
}

Settings Settings::parse(const std::string& text, const std::string& path) {
    Settings settings;
    YAML::Node root;
    try {
        root = parseYaml(text);
    } catch (const YAML::ParserException& e) {
        fail(path, e.mark, e.msg);
    } catch (const YAML::Exception& e) {
        fail(path, e.mark, e.msg.empty() ? "cannot be read" : e.msg);
    }
    if (root.IsNull()) return settings;  // an empty file or one with only comments
    if (!root.IsMap()) fail(path, root.Mark(), "settings must be a map of names to values");
    flatten(root, "", path, settings.values_);
    return settings;
}

const char* Settings::fromEnvironment(std::string_view key) const {
    // Without a prefix the environment is not looked at. The pointer returned belongs to the
    // environment, so callers copy it at once.
    if (environmentPrefix_.empty()) return nullptr;
    return std::getenv(environmentName(environmentPrefix_, key).c_str());
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    if (const char* over = fromEnvironment(key)) return over;
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

// Tells a name that is not given from one with an empty value, which text() cannot: the number
// readers return the fallback silently for the first and log the second.
bool Settings::raw(std::string_view key, std::string& value) const {
    if (const char* over = fromEnvironment(key)) {
        value = over;
        return true;
    }
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    value = it->second;
    return true;
}

double Settings::number(std::string_view key, double fallback) const {
    std::string value;
    if (!raw(key, value)) return fallback;
    double parsed = 0;
    if (parseNumber(value, parsed)) return parsed;
    return reportBadNumber(key, value, "a number", fallback);
}

float Settings::floatNumber(std::string_view key, float fallback) const {
    std::string value;
    if (!raw(key, value)) return fallback;
    double parsed = 0;
    // 1e39 is a finite double but too big for a float, where the cast would be undefined, so the
    // size is checked first.
    if (parseNumber(value, parsed) && std::fabs(parsed) <= std::numeric_limits<float>::max()) return static_cast<float>(parsed);
    return reportBadNumber(key, value, "a number of at most " + formatFloatLimit(), fallback);
}

long long Settings::wholeNumber(std::string_view key, long long fallback, long long lowest, long long highest) const {
    std::string value;
    if (!raw(key, value)) return fallback;
    // 2.5 fails the floor test. The test against 2^63 matters when highest is the largest long
    // long: as a double that rounds up to 2^63, which would pass the range check but overflow the
    // cast.
    double parsed = 0;
    // Both limits as doubles: the range is checked before the cast, which is then exact.
    if (parseNumber(value, parsed) && parsed == std::floor(parsed) && parsed >= static_cast<double>(lowest) &&
        parsed <= static_cast<double>(highest) && std::fabs(parsed) < 0x1p63)
        return static_cast<long long>(parsed);
    return reportBadNumber(key, value, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest), fallback);
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> all;
    all.reserve(values_.size());
    for (const auto& entry : values_) all.push_back(entry.first);
    return all;
}

// Replaces a loaded value of that name, but an environment variable still wins over it.
void Settings::set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

// The prefix is used as it stands, separator included: with GAME_ the key volume reads
// GAME_VOLUME. Nothing is copied now; the environment is read at each lookup.
void Settings::overrideFrom(std::string environmentPrefix) { environmentPrefix_ = std::move(environmentPrefix); }

}  // namespace gv
