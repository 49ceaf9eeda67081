/*
 * Turns one of the game's family names into a font file: the family table gives the system name, a
 * fontconfig pattern is built from it, and the file, face index and family name are read back from
 * the best match. Fontconfig may answer with a different family when the wanted one is absent, so
 * the matched name is compared with the requested one. A mismatch returns false but leaves the
 * substitute in `found`, which is what lets FontLibrary::open draw with it.
 */
#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "platform/font_families.h"
#include "platform/font_library.h"

namespace gv {
namespace {

// Fontconfig keeps its configuration for the life of the program; hand it back at exit so that
// leak checkers see only our own memory.
void releaseFontconfigAtExit() {
    // The initialiser of a local static runs once, so repeated lookups register FcFini a single
    // time.
    static const bool registered = [] { return std::atexit([] { FcFini(); }) == 0; }();
    (void)registered;
}

}  // namespace

bool FontLibrary::locate(std::string_view family, Located& found, std::string& error) {
    const FontFamily* entry = findFontFamily(family);
    if (entry == nullptr) {
        error = "unknown font family '" + std::string(family) + "' (sans or gothic)";
        return false;
    }
    releaseFontconfigAtExit();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(entry->system));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        error = std::string("fontconfig finds no font at all for ") + entry->system + " (install " + entry->package + ")";
        return false;
    }
    // Both strings point into `match`, so they are copied and compared before it is destroyed.
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch) found.family = reinterpret_cast<const char*>(matched);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.faceIndex = index;
    const bool exact = matched != nullptr && FcStrCmpIgnoreCase(matched, reinterpret_cast<const FcChar8*>(entry->system)) == 0;
    FcPatternDestroy(match);
    if (found.file.empty()) {
        error = std::string("fontconfig names no file for ") + entry->system + " (install " + entry->package + ")";
        return false;
    }
    if (!exact) {
        error = std::string("font ") + entry->system + " is not installed (install " + entry->package + ")";
        return false;
    }
    return true;
}

}  // namespace gv
