#pragma once

// An SDL object owned by its scope: freed by the call that matches how it was made, on every way
// out, and moved rather than copied. A file names its own kinds, for example
// using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>; the core kinds that several files pass
// between them are named here.
#include <SDL.h>

#include <memory>

namespace gv {

template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        if (object != nullptr) Free(object);
    }
};

template <typename T, auto Free>
using SdlHandle = std::unique_ptr<T, FreeWith<Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;

}  // namespace gv
