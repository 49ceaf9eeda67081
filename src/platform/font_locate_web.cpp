/*
 * Finds a family's font without any search: the path is built from the family table, so "gothic"
 * gives /fonts/ipagp.ttf, and stat confirms that it exists.
 */
#include <sys/stat.h>

#include "platform/font_families.h"
#include "platform/font_library.h"

namespace gv {

// A browser has no fontconfig: the build bundles both families' files in /fonts.
bool FontLibrary::locate(std::string_view family, Located& found, std::string& error) {
    const FontFamily* entry = findFontFamily(family);
    if (entry == nullptr) {
        error = "unknown font family '" + std::string(family) + "' (sans or gothic)";
        return false;
    }
    found.file = std::string("/fonts/") + entry->bundledFile;
    found.family = entry->system;
    found.faceIndex = 0;
    struct stat info {};
    if (::stat(found.file.c_str(), &info) != 0) {
        error = "the bundled font " + found.file + " is missing from the page's data";
        found.file.clear();
        return false;
    }
    return true;
}

}  // namespace gv
