#pragma once

#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace gv {

// The game's font families, found through fontconfig and opened at the pixel sizes drawing needs:
// "sans" is DejaVu Sans (Latin), "gothic" is IPAPGothic (Japanese-capable, proportional).
class FontLibrary {
public:
    struct Located {
        std::string file;
        int faceIndex = 0;
        std::string family;  // what fontconfig matched
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The fontconfig family name behind one of the game's families; null for an unknown one.
    static const char* systemFamily(std::string_view family);
    // Asks fontconfig for the family's file. Fails, naming the package to install, when the
    // family is unknown or fontconfig can only offer a stand-in (still returned in `found`).
    static bool locate(std::string_view family, Located& found, std::string& error);

    // The family at a pixel size. A family is opened once and set to each size asked for, so the
    // font returned is at this size only until the next call for the same family. A missing
    // family falls back to fontconfig's stand-in, said once in the debug log. Null with a reason
    // when nothing can be opened.
    TTF_Font* open(std::string_view family, int pixelSize, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gv
