#pragma once

#include <string>
#include <string_view>

namespace gv {

// The SVG rasteriser works out a picture's size from what it draws when the document declares
// none, and then mishandles a drawing with no extent (it loses memory on it) or a huge one (it
// allocates it whole). So no document reaches it as written: each is cleaned here, and the
// picture's size is then written into its root tag.

// Makes `document` safe to hand to the rasteriser, or says why it cannot be: comments are removed
// (the rasteriser ends a comment at its first '>', XML at "-->", so they would not agree on what
// is drawn), and the document must be text with exactly one <svg> element whose tag is a plain
// list of name="value" attributes.
bool cleanSvgDocument(std::string& document, std::string& error);

// A cleaned document whose root tag has `sizeAttributes` (width, height and perhaps viewBox) in
// place of its own width, height and viewBox.
std::string withRootSize(std::string_view cleanDocument, std::string_view sizeAttributes);

}  // namespace gv
