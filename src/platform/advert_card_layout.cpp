/*
 * Reads the layout of the house advert cards from the settings and refuses it as a whole if
 * anything is wrong. A table names each part and the values it needs; one LayoutReader goes
 * through the table, noting problems instead of stopping at the first. Only after the last part
 * does it throw, so a single error lists everything there is to correct, and a layout with a known
 * problem is never returned.
 */
#include "platform/advert_card_layout.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace gv {
namespace {

constexpr const char* kPrefix = "adverts.house.cards.layout.";

// What a part gives besides its centre.
enum Gives : unsigned { kWidth = 1, kHeight = 2, kWords = 4, kBox = kWidth | kHeight };

// Ties a settings key to the member it fills; gives is a set of Gives bits saying which values are
// required besides x and y.
struct PartEntry {
    const char* key;
    CardPart HouseCardLayout::*part;
    unsigned gives;
};

constexpr PartEntry kParts[] = {
    {"card", &HouseCardLayout::card, kBox},
    {"label", &HouseCardLayout::label, kBox | kWords},
    {"picture", &HouseCardLayout::picture, kBox},
    {"title", &HouseCardLayout::title, kWords},
    {"body", &HouseCardLayout::body, kWidth | kWords},
    {"interstitial.countdown", &HouseCardLayout::interstitialCountdown, kWords},
    {"interstitial.close", &HouseCardLayout::interstitialClose, kBox | kWords},
    {"rewarded.countdown", &HouseCardLayout::rewardedCountdown, kWords},
    {"rewarded.skip", &HouseCardLayout::rewardedSkip, kBox | kWords},
    {"rewarded.close", &HouseCardLayout::rewardedClose, kBox | kWords},
};

// A stream drops trailing zeros, so a message says 0.5 where std::to_string would give 0.500000.
std::string number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Gathers problems across all parts, so one reader must serve the whole table. It keeps a
// reference to the settings, which have to outlive it.
class LayoutReader {
public:
    LayoutReader(const Settings& settings, Vec2 canvas) : settings_(settings), canvas_(canvas) {}

    CardPart read(const PartEntry& entry) {
        const std::string key = std::string(kPrefix) + entry.key;
        // Marks where this part's problems begin, so they can be counted and replaced without
        // touching those of earlier parts.
        const size_t before = problems_.size();
        missing_ = 0;
        CardPart part;
        part.at = {value(key, "x"), value(key, "y")};
        if (entry.gives & kWidth) part.size.x = positive(key, "width");
        if (entry.gives & kHeight) part.size.y = positive(key, "height");
        if (entry.gives & kWords) part.textSize = positive(key, "text");
        // A part left out altogether is one fault, not one per value.
        if (missing_ == problems_.size() - before && missing_ == fieldCount(entry.gives)) {
            // With "title" left out, x, y and text each add a problem: 3 missing, 3 new problems,
            // fieldCount 3. The three are cut off and one line takes their place.
            problems_.resize(before);
            problems_.push_back(key + " is missing");
            ++partsMissing_;
        }
        // One NaN makes the whole sum NaN, so a part with an unreadable position or size is not
        // also reported as reaching past the canvas.
        if (std::isfinite(part.at.x + part.at.y + part.size.x + part.size.y) && !fitsCanvas(part))
            problems_.push_back(key + " (" + number(part.size.x) + " x " + number(part.size.y) + " at " + number(part.at.x) + ", " +
                                number(part.at.y) + ") reaches past the " + number(canvas_.x) + " x " + number(canvas_.y) + " canvas");
        return part;
    }

    void throwIfAnyProblem() const {
        if (problems_.empty()) return;
        const std::string refused = "the house cards cannot be laid out: ";
        // When every part is missing, the whole section is named once, without the prefix's final
        // dot, instead of ten separate lines.
        if (partsMissing_ == std::size(kParts))
            throw std::runtime_error(refused + std::string(kPrefix, std::strlen(kPrefix) - 1) + " is missing");
        std::string list;
        for (const std::string& problem : problems_) list += (list.empty() ? "" : "; ") + problem;
        throw std::runtime_error(refused + list);
    }

private:
    float value(const std::string& key, const char* field) {
        // Every size here becomes a float: 1e39 is refused like a word, not drawn as infinity.
        const float read = settings_.floatNumber(key + "." + field, std::numeric_limits<float>::quiet_NaN());
        // NaN is the fallback passed to the settings, so it marks a value that could not be read.
        if (std::isnan(read)) {
            problems_.push_back(key + "." + field + " is missing or not a number");
            ++missing_;
        }
        return read;
    }
    float positive(const std::string& key, const char* field) {
        const float read = value(key, field);
        // A comparison with NaN is false, so a missing value is not reported a second time here.
        if (read <= 0) problems_.push_back(key + "." + field + " must be more than 0, not " + number(read));
        return read;
    }
    // The 2 stands for x and y, which every part needs; a part with kBox and kWords therefore has
    // 5 fields.
    static size_t fieldCount(unsigned gives) { return 2 + ((gives & kWidth) != 0) + ((gives & kHeight) != 0) + ((gives & kWords) != 0); }
    bool fitsCanvas(const CardPart& part) const {
        // Positions are centres measured from the middle of the canvas. On a canvas 640 wide, a
        // part 300 wide at x 170 ends at 320 and just fits; at 171 it does not.
        return std::fabs(part.at.x) + part.size.x / 2 <= canvas_.x / 2 && std::fabs(part.at.y) + part.size.y / 2 <= canvas_.y / 2;
    }

    const Settings& settings_;
    Vec2 canvas_;
    std::vector<std::string> problems_;
    size_t missing_ = 0;  // of the part being read
    size_t partsMissing_ = 0;
};

}  // namespace

HouseCardLayout HouseCardLayout::fromSettings(const Settings& settings, Vec2 canvas) {
    LayoutReader reader(settings, canvas);
    HouseCardLayout layout;
    for (const PartEntry& entry : kParts) layout.*entry.part = reader.read(entry);
    reader.throwIfAnyProblem();
    return layout;
}

}  // namespace gv
