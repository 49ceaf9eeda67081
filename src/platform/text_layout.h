#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gv {

// Breaks a text into the lines it takes in a box `width` pixels wide in `font`: at its own line
// breaks, else at the last space that fits, else (a word longer than the box, or Japanese, which
// has no spaces) after the last character that fits. Every line holds at least one character.
// Breaking once at the text's size in layout units, and drawing those same lines at any pixel
// size, makes a text wrap the same way in every window.
std::vector<std::string> breakLines(TTF_Font* font, std::string_view text, int width);

}  // namespace gv
