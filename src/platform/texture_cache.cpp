#include "platform/texture_cache.h"

#include <SDL.h>

#include <functional>

namespace gv {

size_t TextureCache::KeyHash::operator()(const TextureKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.name);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.family));
    mix(static_cast<size_t>(k.kind));
    mix(static_cast<size_t>(k.a));
    mix(static_cast<size_t>(k.b));
    mix(static_cast<size_t>(k.c));
    return h;
}

void TextureCache::beginFrame() {
    ++frame_;
    evictOverBudget();
}

const TextureCache::Texture* TextureCache::find(const TextureKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    List::iterator entry = it->second;
    entry->lastFrame = frame_;
    if (entry != entries_.begin()) entries_.splice(entries_.begin(), entries_, entry);
    return &entry->texture;
}

const TextureCache::Texture* TextureCache::add(const TextureKey& key, TextureHandle texture, int width, int height, bool opaque) {
    entries_.emplace_front();
    Entry& e = entries_.front();
    e.name = key.name;
    e.family = key.family;
    e.key = key;
    e.key.name = e.name;
    e.key.family = e.family;
    e.texture = {texture.get(), width, height, texture != nullptr && opaque};
    // A remembered failure costs a little too, so that many of them still age out.
    e.bytes = texture != nullptr ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 256;
    e.owned = std::move(texture);
    e.lastFrame = frame_;
    index_.emplace(e.key, entries_.begin());
    bytes_ += e.bytes;
    (key.kind == TextureKey::Kind::Picture ? pictures_ : texts_) += 1;
    evictOverBudget();
    return &e.texture;
}

void TextureCache::drop(List::iterator it) {
    index_.erase(it->key);
    bytes_ -= it->bytes;
    (it->key.kind == TextureKey::Kind::Picture ? pictures_ : texts_) -= 1;
    // SDL finishes any queued drawing that uses the texture before it goes.
    entries_.erase(it);
}

void TextureCache::evictOverBudget() {
    while (bytes_ > budget_ && !entries_.empty()) {
        auto last = std::prev(entries_.end());
        // Keep what the last frame drew as well as this one's: a scene that needs more than the
        // budget then stays steady instead of making half its textures again every frame.
        if (last->lastFrame + 1 >= frame_) break;
        drop(last);
    }
}

void TextureCache::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

void TextureCache::setBudget(size_t bytes) {
    budget_ = bytes;
    evictOverBudget();
}

}  // namespace gv
