#pragma once

#include <string_view>

namespace gv {

// The game's font families: the system family that draws each, the Debian package that holds it
// and the file the browser build bundles (in its /fonts folder).
struct FontFamily {
    const char* game;
    const char* system;
    const char* package;
    const char* bundledFile;
};

inline constexpr FontFamily kFontFamilies[] = {
    {"sans", "DejaVu Sans", "fonts-dejavu-core", "DejaVuSans.ttf"},
    {"gothic", "IPAPGothic", "fonts-ipafont-gothic", "ipagp.ttf"},
};

inline const FontFamily* findFontFamily(std::string_view family) {
    for (const FontFamily& f : kFontFamilies)
        if (family == f.game) return &f;
    return nullptr;
}

}  // namespace gv
