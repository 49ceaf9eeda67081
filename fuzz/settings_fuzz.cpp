// Reads an arbitrary settings file with arbitrary environment overrides, then everything the game
// reads from them: every value as text and as each kind of number, and the house adverts built
// from them. The input is override lines NAME=VALUE, then a line "--- settings", then the file.
// Nothing may crash, hang, leak or be undefined; a bad file must be a std::runtime_error.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adverts.h"
#include "platform/debug_log.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace {

constexpr std::string_view kFileMarker = "--- settings\n";

// The game's overrides, as its definition names them.
constexpr std::string_view kPrefix = "GLOAMVALE_";

// The overrides of one input, taken away again when it is done.
struct Overrides {
    std::vector<std::string> names;
    explicit Overrides(std::string_view lines) {
        while (!lines.empty()) {
            const size_t end = std::min(lines.find('\n'), lines.size());
            const std::string_view line = lines.substr(0, end);
            lines.remove_prefix(std::min(end + 1, lines.size()));
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos || equals == 0) continue;
            std::string name(line.substr(0, equals));
            if (name.find('\0') != std::string::npos) continue;
            if (!name.starts_with(kPrefix)) name = std::string(kPrefix) + name;
            const std::string value(line.substr(equals + 1));
            if (value.find('\0') != std::string::npos) continue;
            if (::setenv(name.c_str(), value.c_str(), 1) == 0) names.push_back(name);
        }
    }
    ~Overrides() {
        for (const std::string& name : names) ::unsetenv(name.c_str());
    }
};

// Keys the game reads, whether or not the file gives them.
const char* const kGameKeys[] = {
    "adverts.house.latency_seconds",
    "adverts.house.no_fill_rate",
    "adverts.house.random_seed",
    "adverts.house.interstitial_close_after_seconds",
    "adverts.house.rewarded_seconds",
    "adverts.house.cards.layout.card.width",
    "adverts.banner_unit",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gv::setDebugLogEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t marker = input.find(kFileMarker);
    const Overrides overrides(marker == std::string_view::npos ? std::string_view{} : input.substr(0, marker));
    const std::string text(marker == std::string_view::npos ? input : input.substr(marker + kFileMarker.size()));

    gv::Settings settings;
    try {
        settings = gv::Settings::parse(text, "settings.yaml");
        settings.overrideFrom(std::string(kPrefix));
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::vector<std::string> keys = settings.keys();
    keys.insert(keys.end(), std::begin(kGameKeys), std::end(kGameKeys));
    for (const std::string& key : keys) {
        (void)settings.text(key);
        (void)settings.number(key, 0.5);
        (void)settings.floatNumber(key, 0.5f);
        (void)settings.wholeNumber(key, 1, -5, 0xffffffffLL);
    }
    try {
        const auto service = gv::createHouseAdvertService(settings, GLOAMVALE_ASSETS "/art", gv::Stage{{720, 1280}, 30});
        auto banner = service->createBanner(settings.text("adverts.banner_unit"), gv::AdSize{320, 50}, gv::AdPosition::Bottom);
        banner->load({});
    } catch (const std::runtime_error&) {}
    return 0;
}
