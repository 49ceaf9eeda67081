#pragma once

// An SDL object owned by its scope: freed by the call that matches how it was made, on every way
// out, and moved rather than copied. A file names its own kinds, for example
// using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;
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

}  // namespace gv
