#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace gv {

// Reads the size an SVG document declares on its root element: width and height (in px, or
// absolute units at 96 per inch), else the viewBox, else one from the other through the viewBox's
// shape. Returns false with a reason when there is no <svg> element or the size is zero or negative;
// returns true with size {0, 0} when the document declares no size at all.
bool readSvgSize(std::string_view document, Vec2& size, std::string& error);

// The first viewBox on the document's root element as min-x, min-y, width, height; false when
// there is none or it does not read as four numbers.
bool readSvgViewBox(std::string_view document, float box[4]);

}  // namespace gv
