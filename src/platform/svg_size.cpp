/*
 * Works out an SVG's declared size by searching the root tag's text directly, without parsing the
 * document. Both public readers first cut out that tag's attribute text, then look up attributes
 * by name and turn their values into numbers. An attribute that is absent or unusable becomes
 * nullopt, which lets readSvgSize fall back from width and height to the viewBox.
 */
#include "platform/svg_size.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace gv {
namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Finds the opening tag of the root <svg> element and returns its attribute text.
std::optional<std::string_view> rootTagAttributes(std::string_view doc) {
    size_t at = 0;
    while ((at = doc.find("<svg", at)) != std::string_view::npos) {
        const size_t after = at + 4;
        // The character after the name must end it, so a longer element name starting with the
        // same letters is passed over.
        if (after < doc.size() && (isSpace(doc[after]) || doc[after] == '>' || doc[after] == '/')) {
            // The tag ends at the first '>', even one inside a quoted value.
            const size_t end = doc.find('>', after);
            if (end == std::string_view::npos) return std::nullopt;
            return doc.substr(after, end - after);
        }
        at = after;
    }
    return std::nullopt;
}

// The value of one attribute, quoted with ' or "; nullopt when absent.
std::optional<std::string_view> attribute(std::string_view attrs, std::string_view name) {
    size_t at = 0;
    while ((at = attrs.find(name, at)) != std::string_view::npos) {
        // Only a whole name counts: a search for width must not stop at stroke-width, where a
        // hyphen comes before the match.
        const bool startsWord = at == 0 || isSpace(attrs[at - 1]);
        size_t i = at + name.size();
        while (i < attrs.size() && isSpace(attrs[i])) ++i;
        if (startsWord && i < attrs.size() && attrs[i] == '=') {
            ++i;
            while (i < attrs.size() && isSpace(attrs[i])) ++i;
            // A value without quotes is treated as if the attribute were absent.
            if (i >= attrs.size() || (attrs[i] != '"' && attrs[i] != '\'')) return std::nullopt;
            const char quote = attrs[i];
            const size_t close = attrs.find(quote, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return attrs.substr(i + 1, close - i - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

// A length in px; nullopt for relative units (%, em) that give no size of their own.
std::optional<float> length(std::string_view text) {
    const std::string owned(text);
    char* end = nullptr;
    const float value = std::strtof(owned.c_str(), &end);
    // strtof leaves end at the start when it reads no number, as with "auto".
    if (end == owned.c_str()) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && isSpace(unit.back())) unit.remove_suffix(1);
    while (!unit.empty() && isSpace(unit.front())) unit.remove_prefix(1);
    if (unit.empty() || unit == "px") return value;
    // Absolute units go through the inch at 96 px: 72pt, 2.54cm and 25.4mm each come to 96.
    if (unit == "pt") return value * 96.0f / 72.0f;
    if (unit == "pc") return value * 16.0f;
    if (unit == "in") return value * 96.0f;
    if (unit == "cm") return value * 96.0f / 2.54f;
    if (unit == "mm") return value * 96.0f / 25.4f;
    return std::nullopt;
}

// Commas become spaces, which strtof skips, so "0,0,24,24" and "0 0 24 24" read alike. Text after
// the fourth number is ignored. On failure the numbers read so far stay written.
bool viewBoxNumbers(std::string_view text, float numbers[4]) {
    std::string owned(text);
    for (char& c : owned)
        if (c == ',') c = ' ';
    const char* p = owned.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        numbers[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}

bool viewBoxSize(std::string_view text, Vec2& size) {
    float numbers[4];
    if (!viewBoxNumbers(text, numbers)) return false;
    size = {numbers[2], numbers[3]};
    return true;
}

}  // namespace

// The area is not checked here, so a box with zero or negative sides still returns true.
bool readSvgViewBox(std::string_view document, float box[4]) {
    const auto attrs = rootTagAttributes(document);
    if (!attrs) return false;
    const auto vb = attribute(*attrs, "viewBox");
    return vb && viewBoxNumbers(*vb, box);
}

// `size` is written only on success and `error` only on failure.
bool readSvgSize(std::string_view document, Vec2& size, std::string& error) {
    const auto attrs = rootTagAttributes(document);
    if (!attrs) {
        error = "not an SVG picture (no <svg> element)";
        return false;
    }
    std::optional<float> width, height;
    if (const auto w = attribute(*attrs, "width")) width = length(*w);
    if (const auto h = attribute(*attrs, "height")) height = length(*h);
    Vec2 box;
    bool hasBox = false;
    if (const auto vb = attribute(*attrs, "viewBox")) {
        hasBox = viewBoxSize(*vb, box);
        // This applies even when width and height are both given and the box would not be needed
        // for the size.
        if (hasBox && (box.x <= 0 || box.y <= 0)) {
            error = "the SVG's viewBox has no area";
            return false;
        }
    }
    // A relative length such as 100% is nullopt by now, so it passes here and counts as undeclared
    // below.
    if ((width && *width <= 0) || (height && *height <= 0)) {
        error = "the SVG's width or height is zero";
        return false;
    }
    if (width && height) {
        size = {*width, *height};
    } else if (hasBox && width) {
        // The missing side follows the box's shape: width 100 with a 50 x 25 box gives 100 x 50.
        size = {*width, *width * box.y / box.x};
    } else if (hasBox && height) {
        size = {*height * box.x / box.y, *height};
    } else if (hasBox) {
        size = box;
    } else {
        // Also reached when just one side is known and there is no viewBox to derive the other
        // from.
        size = {0, 0};
    }
    return true;
}

}  // namespace gv
