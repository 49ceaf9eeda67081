#include "platform/font_library.h"

#include <SDL_ttf.h>

#include <vector>

#include "platform/debug_log.h"
#include "platform/font_families.h"
#include "platform/sdl_handles.h"
#include "platform/string_map.h"
#include "platform/whole_file.h"

namespace gv {

using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

struct FontLibrary::Impl {
    struct Family {
        bool resolved = false;
        bool ok = false;
        std::string error;
        Located where;
    };
    // One face per family, set to the size last asked for: each face holds its own copy of the
    // font's tables (a Japanese font's run to hundreds of kilobytes), and texts are rendered
    // rarely enough (once per text texture) that changing the size costs nothing that shows.
    struct Open {
        std::string family;
        int pixelSize = 0;
        FontHandle font;
    };

    bool ttfStarted = false;
    StringMap<Family> families;
    std::vector<Open> open;  // one per family: a linear search beats a map

    ~Impl() {
        open.clear();  // every font closes before the library stops
        if (ttfStarted) TTF_Quit();
    }

    Family& family(std::string_view name) {
        auto it = families.find(name);
        if (it == families.end()) it = families.emplace(std::string(name), Family{}).first;
        Family& f = it->second;
        if (!f.resolved) {
            f.resolved = true;
            std::string why;
            if (FontLibrary::locate(name, f.where, why)) {
                f.ok = true;
            } else if (!f.where.file.empty()) {
                f.ok = true;
                debugLog("font: " + why + "; drawing with " + f.where.family + " instead");
            } else {
                f.error = why;
            }
        }
        return f;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    // SDL_ttf counts its users, so the library can start it even when the program already has.
    impl_->ttfStarted = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() = default;

const char* FontLibrary::systemFamily(std::string_view family) {
    const FontFamily* e = findFontFamily(family);
    return e != nullptr ? e->system : nullptr;
}

TTF_Font* FontLibrary::open(std::string_view family, int pixelSize, std::string& error) {
    Impl& d = *impl_;
    for (Impl::Open& o : d.open) {
        if (o.family != family) continue;
        if (o.pixelSize != pixelSize) {
            // The point size at SDL_ttf's 72 dpi is the pixel size.
            if (TTF_SetFontSize(o.font.get(), pixelSize) != 0) {
                error = "cannot set font " + std::string(family) + " to " + std::to_string(pixelSize) + " pixels (" + TTF_GetError() + ")";
                return nullptr;
            }
            o.pixelSize = pixelSize;
        }
        return o.font.get();
    }
    if (!d.ttfStarted) {
        error = std::string("the font library did not start (") + TTF_GetError() + ")";
        return nullptr;
    }
    Impl::Family& f = d.family(family);
    if (!f.ok) {
        error = f.error;
        return nullptr;
    }
    if (std::string why; !checkReadableFile(f.where.file, FileKind::Font, why)) {
        error = "cannot open font " + f.where.file + ": " + why;
        return nullptr;
    }
    FontHandle font(TTF_OpenFontIndex(f.where.file.c_str(), pixelSize, f.where.faceIndex));
    if (font == nullptr) {
        error = "cannot open font " + f.where.file + " (" + TTF_GetError() + ")";
        return nullptr;
    }
    TTF_Font* opened = font.get();
    d.open.push_back({std::string(family), pixelSize, std::move(font)});
    return opened;
}

}  // namespace gv
