/*
 * Turns advert kinds into lower-case words and back; the parser compares with the namer's own
 * words, so both directions agree.
 */
#include "platform/adverts.h"

namespace gv {

const char* advertKindName(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Banner: return "banner";
        case AdvertKind::Interstitial: return "interstitial";
        case AdvertKind::Rewarded: return "rewarded";
    }
    return "?";
}

bool parseAdvertKind(std::string_view word, AdvertKind& kind) {
    for (AdvertKind k : {AdvertKind::Banner, AdvertKind::Interstitial, AdvertKind::Rewarded}) {
        if (word == advertKindName(k)) {
            kind = k;
            return true;
        }
    }
    // `kind` is left untouched for an unknown word.
    return false;
}

}  // namespace gv
