#include "platform/svg_document.h"

#include <cctype>
#include <optional>
#include <vector>

namespace gv {
namespace {

// More than this many attributes on the root and the rasteriser drops the ones added last.
constexpr size_t kMostRootAttributes = 64;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool startsElement(std::string_view doc, size_t at) {
    const size_t after = at + 4;
    return after < doc.size() && (isSpace(doc[after]) || doc[after] == '>' || doc[after] == '/');
}

// Where the root tag's attribute text ends: before "/>" or ">". The rasteriser ends a tag at its
// first '>', quoted or not, and so does this.
struct RootTag {
    size_t attributesBegin = 0;
    size_t attributesEnd = 0;
};

std::optional<RootTag> findRootTag(std::string_view doc) {
    size_t at = doc.find("<svg");
    while (at != std::string_view::npos && !startsElement(doc, at)) at = doc.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t close = doc.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    RootTag tag{at + 4, close};
    size_t end = close;
    while (end > tag.attributesBegin && isSpace(doc[end - 1])) --end;
    if (end > tag.attributesBegin && doc[end - 1] == '/') tag.attributesEnd = end - 1;
    return tag;
}

// One attribute of the root tag: its name, and its whole text from the name to the closing quote.
struct Attribute {
    std::string_view name;
    std::string_view text;
};

// name="value" or name='value', separated by white space, nothing else.
bool plainAttributes(std::string_view text, std::vector<Attribute>& attributes, std::string& error) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i])) ++i;
    };
    for (skipSpace(); i < text.size(); skipSpace()) {
        const size_t nameStart = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '"' && text[i] != '\'' && text[i] != '/') ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        skipSpace();
        if (name.empty() || i >= text.size() || text[i] != '=') {
            error = "its <svg> tag is not a plain list of name=\"value\" attributes";
            return false;
        }
        ++i;
        skipSpace();
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) {
            error = "its <svg> tag has an attribute value without quotes";
            return false;
        }
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) {
            error = "its <svg> tag has an attribute value that is never closed";
            return false;
        }
        i = close + 1;
        attributes.push_back({name, text.substr(nameStart, i - nameStart)});
        if (attributes.size() > kMostRootAttributes) {
            error = "its <svg> tag has more than " + std::to_string(kMostRootAttributes) + " attributes";
            return false;
        }
    }
    return true;
}

std::string_view rootAttributeText(std::string_view doc, const RootTag& root) {
    return doc.substr(root.attributesBegin, root.attributesEnd - root.attributesBegin);
}

}  // namespace

bool cleanSvgDocument(std::string& document, std::string& error) {
    // The rasteriser reads up to the first NUL and would miss the size written in after it.
    if (document.find('\0') != std::string::npos) {
        error = "it is not text (it holds a NUL byte)";
        return false;
    }
    std::string kept;
    kept.reserve(document.size());
    size_t at = 0;
    for (size_t open; (open = document.find("<!--", at)) != std::string::npos;) {
        const size_t close = document.find("-->", open + 4);
        if (close == std::string::npos) {
            error = "a comment in it is never closed";
            return false;
        }
        kept.append(document, at, open - at);
        at = close + 3;
    }
    kept.append(document, at);
    document = std::move(kept);

    const std::optional<RootTag> root = findRootTag(document);
    if (!root) {
        error = "not an SVG picture (no <svg> element)";
        return false;
    }
    // The rasteriser must meet the root as the first element, or it could skip it (inside a
    // <defs>, or behind a stray '<') and size the picture by its drawing after all: before the
    // root, only text, a prolog and declarations (<?...?>, <!...>), as the rasteriser reads tags.
    for (size_t from = 0; from < root->attributesBegin - 4;) {
        const size_t open = document.find('<', from);
        if (open == root->attributesBegin - 4) break;
        const size_t close = document.find('>', open);
        if (open + 1 >= document.size() || (document[open + 1] != '?' && document[open + 1] != '!') || close > root->attributesBegin - 4) {
            error = "something other than a prolog comes before its <svg> element";
            return false;
        }
        from = close + 1;
    }
    // A second <svg> would set the size again, behind the one written into the root.
    for (size_t next = document.find("<svg", root->attributesBegin); next != std::string::npos; next = document.find("<svg", next + 4)) {
        if (startsElement(document, next)) {
            error = "it has an <svg> element inside another, which is not supported";
            return false;
        }
    }
    std::vector<Attribute> attributes;
    return plainAttributes(rootAttributeText(document, *root), attributes, error);
}

std::string withRootSize(std::string_view cleanDocument, std::string_view sizeAttributes) {
    const std::optional<RootTag> root = findRootTag(cleanDocument);
    std::vector<Attribute> attributes;
    std::string unused;
    if (!root || !plainAttributes(rootAttributeText(cleanDocument, *root), attributes, unused)) return std::string(cleanDocument);
    std::string framed(cleanDocument.substr(0, root->attributesBegin));
    framed.reserve(cleanDocument.size() + sizeAttributes.size() + 1);
    for (const Attribute& attribute : attributes) {
        // The rasteriser stops reading the tag at a viewBox of fewer than four numbers, so the
        // file's own size attributes go, rather than stand before the ones written in.
        if (attribute.name == "width" || attribute.name == "height" || attribute.name == "viewBox") continue;
        framed += ' ';
        framed.append(attribute.text);
    }
    framed += ' ';
    framed.append(sizeAttributes);
    framed.append(cleanDocument.substr(root->attributesEnd));
    return framed;
}

}  // namespace gv
