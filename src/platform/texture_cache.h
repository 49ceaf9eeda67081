#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl_handles.h"

namespace gv {

// What a texture was made from: a picture (path, pixel width, pixel height) or a text
// (text, font family, pixel size, wrap width, alignment). Views: lookups build no strings.
struct TextureKey {
    enum class Kind : std::uint8_t { Picture, Text } kind = Kind::Picture;
    std::string_view name;
    std::string_view family;
    int a = 0, b = 0, c = 0;

    bool operator==(const TextureKey&) const = default;
};

// Textures of one SDL renderer, kept by what they were made from and dropped least recently
// drawn first once their pixel memory passes a budget. Textures drawn in this frame or the one
// before are never dropped, so a scene that needs more than the budget still draws whole.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: making it failed or there was nothing to draw; don't retry
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: hides whatever it is drawn over
    };

    explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Starts a frame: what was drawn before may now go when over budget.
    void beginFrame();
    // The texture made from `key`, marked as drawn this frame; null when there is none yet.
    const Texture* find(const TextureKey& key);
    // Keeps a texture made from `key` (which must not be held yet).
    const Texture* add(const TextureKey& key, TextureHandle texture, int width, int height, bool opaque = false);
    // Whether a texture made from `key` is held, without counting as drawn.
    bool holds(const TextureKey& key) const { return index_.count(key) != 0; }
    void clear();
    void setBudget(size_t bytes);

    size_t count(TextureKey::Kind kind) const { return kind == TextureKey::Kind::Picture ? pictures_ : texts_; }
    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }

private:
    struct Entry {
        std::string name, family;
        TextureKey key;  // views into name and family above, which stay put in the list node
        TextureHandle owned;
        Texture texture;  // a view of `owned`
        size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    struct KeyHash {
        size_t operator()(const TextureKey& k) const;
    };
    using List = std::list<Entry>;

    void evictOverBudget();
    void drop(List::iterator it);

    size_t budget_;
    size_t bytes_ = 0;
    size_t pictures_ = 0;
    size_t texts_ = 0;
    std::uint64_t frame_ = 1;
    List entries_;  // most recently drawn first
    std::unordered_map<TextureKey, List::iterator, KeyHash> index_;
};

}  // namespace gv
