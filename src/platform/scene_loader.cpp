/*
 * Turns a scene's YAML files into a LoadedScene in small steps that a caller can spread over time.
 * SceneBuild drives a Reader, which reads the top map, then one node or include per step, then
 * makes and binds one script per step through an EntryBinder, and last creates the sound player
 * and checks the handlers. Later parts lean on earlier ones: scripts look nodes up by name, so the
 * whole tree must stand first, and a button's handler can be checked only once the controllers
 * have registered theirs. Bad input is thrown as a SceneError, which ends the build.
 */
#include "platform/loaded_scene.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "platform/renderer.h"
#include "platform/scene_file_cache.h"
#include "platform/scene_preparation.h"
#include "platform/yaml_text.h"

namespace gv {

// Finds a script's slot by address, so two scripts of one class are told apart; null when the
// script is in neither list. The pointer leads into a vector and holds only while no slot is
// added.
ScriptSlot* LoadedScene::slotOf(const Script& script) {
    for (auto* list : {&controllers, &behaviours})
        for (ScriptSlot& slot : *list)
            if (slot.script.get() == &script) return &slot;
    return nullptr;
}

namespace {

namespace fs = std::filesystem;

// Where a YAML value came from, for messages.
struct Place {
    std::string file;
    // Counted from 1; 0 when the value has no position in a file.
    int line = 0;
};

[[noreturn]] void fail(const Place& place, const std::string& message) {
    throw SceneError(place.file + ":" + std::to_string(place.line) + ": " + message);
}

Place placeOf(const std::string& file, const YAML::Node& node) { return {file, node.Mark().is_null() ? 0 : node.Mark().line + 1}; }

std::string inQuotes(std::string_view name) { return "'" + std::string(name) + "'"; }

// yaml-cpp reads a number through a string stream, and making one costs more than the rest of a
// node's reading. A plain decimal, as nearly every number in a scene is, goes straight to the C
// conversion the stream ends in; whatever else (a sign, an exponent, out of range, a decimal
// point the locale does not use) is left to yaml-cpp, so every value reads as it always has.
bool readPlainDecimal(const std::string& text, float& value) {
    // Only a leading minus is stepped over: -12.5 goes on to strtof, while +5, 1e3 and 1.2.3
    // return false with `value` untouched.
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; at < text.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(text[at]))) {
            digits = true;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    // strtof reports an out-of-range number through errno but does not clear an older error, so it
    // is zeroed first.
    errno = 0;
    char* end = nullptr;
    const float read = std::strtof(text.c_str(), &end);
    // Stopping early means the locale's decimal point is not a dot: strtof would read 1.5 as 1 and
    // leave .5 behind.
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    value = read;
    return true;
}

float readNumber(const std::string& file, const YAML::Node& value, std::string_view what) {
    try {
        // YAML has words for infinity and not-a-number; no size or position can be either.
        if (value.IsScalar()) {
            if (float v = 0; readPlainDecimal(value.Scalar(), v)) return v;
            if (const float v = value.as<float>(); std::isfinite(v)) return v;
        }
    } catch (const YAML::Exception&) {}
    fail(placeOf(file, value),
         std::string(what) + " must be a number, found " + inQuotes(value.IsScalar() ? value.Scalar() : "a list or map"));
}

// The words are matched exactly and in lower case, so True or ON is refused.
bool readFlag(const std::string& file, const YAML::Node& value, std::string_view what) {
    if (value.IsScalar()) {
        const std::string& s = value.Scalar();
        if (s == "true" || s == "on" || s == "yes" || s == "1") return true;
        if (s == "false" || s == "off" || s == "no" || s == "0") return false;
    }
    fail(placeOf(file, value),
         std::string(what) + " must be true or false, found " + inQuotes(value.IsScalar() ? value.Scalar() : "a list or map"));
}

// The conversion has to use up the whole text, so 3.5 is refused and not cut to 3.
int readInteger(const std::string& file, const YAML::Node& value, std::string_view what) {
    try {
        if (value.IsScalar()) return value.as<int>();
    } catch (const YAML::Exception&) {}
    fail(placeOf(file, value),
         std::string(what) + " must be a whole number, found " + inQuotes(value.IsScalar() ? value.Scalar() : "a list or map"));
}

// Any scalar passes, so an unquoted 12 or true comes back as its text; a list, a map or a key with
// nothing after it is refused.
std::string readText(const std::string& file, const YAML::Node& value, std::string_view what) {
    if (!value.IsScalar()) fail(placeOf(file, value), std::string(what) + " must be text");
    return value.Scalar();
}

Vec2 readVec2(const std::string& file, const YAML::Node& value, std::string_view what) {
    if (value.IsScalar()) {
        const float v = readNumber(file, value, what);
        return {v, v};
    }
    if (!value.IsSequence() || value.size() != 2) fail(placeOf(file, value), std::string(what) + " must be [x, y]");
    return {readNumber(file, value[0], what), readNumber(file, value[1], what)};
}

Colour readColour(const std::string& file, const YAML::Node& value, std::string_view what) {
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 because it has only
    // seven characters. The text needs quotes in the file: YAML takes an unquoted # after a space
    // for the start of a comment, which would leave the value empty.
    if (value.IsScalar()) {
        const std::string& s = value.Scalar();
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                             std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!shapeOk) fail(placeOf(file, value), std::string(what) + " must be #rrggbb, #rrggbbaa or [r, g, b, a], found " + inQuotes(s));
        auto channel = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    if (!value.IsSequence() || (value.size() != 3 && value.size() != 4))
        fail(placeOf(file, value), std::string(what) + " must be #rrggbb, #rrggbbaa or [r, g, b, a]");
    // List channels are taken as they stand, on the same scale as the hex form: [1, 0.5, 0] is
    // about "#ff8000".
    Colour c;
    c.r = readNumber(file, value[0], what);
    c.g = readNumber(file, value[1], what);
    c.b = readNumber(file, value[2], what);
    c.a = value.size() == 4 ? readNumber(file, value[3], what) : 1.0f;
    return c;
}

bool parseKind(std::string_view word, NodeKind& kind) {
    static const std::pair<std::string_view, NodeKind> kinds[] = {
        {"group", NodeKind::Group},   {"picture", NodeKind::Picture}, {"text", NodeKind::Text},
        {"button", NodeKind::Button}, {"toggle", NodeKind::Toggle},
    };
    for (const auto& [name, k] : kinds)
        if (name == word) {
            kind = k;
            return true;
        }
    return false;
}

// A map key as text. Keys are plain words; YAML also allows a list or a map as a key (`? [a, b]`),
// which no scene means, so it is refused here rather than failing to convert later.
const std::string& keyText(const std::string& file, const YAML::Node& key, std::string_view owner) {
    if (!key.IsScalar()) fail(placeOf(file, key), "a key in " + std::string(owner) + " must be a plain word, found a list or map");
    return key.Scalar();
}

// Whether a map has `key`, found by its keys' text: yaml-cpp's own lookup makes a string stream
// for every key it compares, and every node of a scene is asked whether it is an include.
bool hasKey(const YAML::Node& map, std::string_view key) {
    for (const auto& entry : map)
        if (entry.first.IsScalar() && entry.first.Scalar() == key) return true;
    return false;
}

// A map's keys, each checked against the known ones and read once. yaml-cpp finds a key by
// turning every key of the map into text, and a node of the scene asks for some twenty keys.
class KnownKeys {
public:
    KnownKeys(const std::string& file, const YAML::Node& map, std::initializer_list<std::string_view> known, std::string_view owner) {
        for (const auto& entry : map) {
            // The key's text lives in the document, which outlives this reading of its map.
            const std::string_view key = keyText(file, entry.first, owner);
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail(placeOf(file, entry.first), "unknown key " + inQuotes(key) + " in " + std::string(owner));
            // As yaml-cpp does, the first of two equal keys is the one read.
            if (!(*this)[key]) values_.emplace_back(key, entry.second);
        }
    }

    // The value of `key`; one that tests false when the map does not have it.
    const YAML::Node& operator[](std::string_view key) const {
        for (const auto& [name, value] : values_)
            if (name == key) return value;
        // Shared by every failed lookup. An Undefined node tests false, whereas a key that is
        // present with nothing after it gives a null node, which tests true.
        static const YAML::Node missing(YAML::NodeType::Undefined);
        return missing;
    }

private:
    // Pairs are only appended, never assigned over, because assigning a YAML::Node changes the
    // tree it refers to.
    std::vector<std::pair<std::string_view, YAML::Node>> values_;
};

void requireKnownKeys(const std::string& file, const YAML::Node& map, std::initializer_list<std::string_view> known,
                      std::string_view owner) {
    [[maybe_unused]] const KnownKeys checked(file, map, known, owner);
}

// A script's entry in the scene: its class and the values the scene gives its fields.
struct ScriptEntry {
    std::string className;
    Place place;
    std::string file;
    YAML::Node fields;
    YAML::Node clips;
    Node* node = nullptr;  // behaviours
};

}  // namespace

// Reads a scene a step at a time: its own file, then each node or include in file order (a list
// of nodes being read is a cursor on a stack, so the reading goes depth first, as the scene draws),
// then each script made and bound, then the last checks.
class SceneBuild::Reader {
public:
    Reader(std::string name, SceneSources sources) : name_(std::move(name)), sources_(std::move(sources)) {}

    // Whatever goes wrong while reading, the caller gets one SceneError naming the file and line:
    // yaml-cpp's own exceptions (a node of the wrong type, a conversion) are turned into one too.
    bool step() {
        try {
            return stepOnce();
        } catch (const SceneError&) {
            throw;
        } catch (const YAML::Exception& e) {
            throw SceneError(readingFile() + ":" + std::to_string(e.mark.is_null() ? 0 : e.mark.line + 1) + ": malformed scene: " + e.msg);
        } catch (const std::exception& e) {
            throw SceneError(readingFile() + ":0: cannot read the scene: " + e.what());
        }
    }

    std::unique_ptr<LoadedScene> take() { return std::move(loaded_); }

private:
    enum class Part { Top, Nodes, Scripts, Checks, Done };

    // Does one piece of work and returns true once the build is done. The step that finds a part
    // used up only moves on to the next, so a scene of one node and no scripts takes five: top,
    // node, end of nodes, end of scripts, checks.
    bool stepOnce() {
        switch (part_) {
            case Part::Top:
                readTop();
                part_ = Part::Nodes;
                return false;
            case Part::Nodes:
                if (!readNextEntry()) part_ = Part::Scripts;
                return false;
            case Part::Scripts:
                if (!bindNextScript()) part_ = Part::Checks;
                return false;
            case Part::Checks:
                finish();
                part_ = Part::Done;
                return true;
            case Part::Done: return true;
        }
        return true;
    }

    // The innermost include being read, or the scene's own file when there is none. That is also
    // the answer while scripts are bound, when the stack is empty again.
    std::string readingFile() const { return includeStack_.empty() ? sceneFile(name_ + ".yaml") : includeStack_.back(); }

    void readTop() {
        loaded_ = std::make_unique<LoadedScene>(name_, sources_.stage);
        const std::string file = sceneFile(name_ + ".yaml");
        if (!fs::exists(file)) throw SceneError(file + ":0: no scene " + inQuotes(name_) + " (the file is missing)");
        const YAML::Node top = loadYaml(file);
        if (!top.IsMap()) fail(placeOf(file, top), "a scene file must be a map with 'scene', 'controllers' and 'nodes'");
        requireKnownKeys(file, top, {"scene", "sound_player", "controllers", "nodes"}, "the scene");
        if (!top["scene"] || readText(file, top["scene"], "scene") != name_)
            fail(placeOf(file, top), "the file must start with 'scene: " + name_ + "'");
        if (top["sound_player"]) readSoundPlayer(file, top["sound_player"]);
        if (top["controllers"]) readControllers(file, top["controllers"]);
        // This only queues the list; its nodes are read one per later step. The null parent puts
        // them under the scene's root.
        if (top["nodes"]) readNodes(file, top["nodes"], nullptr, false);
    }

    // Runs once all scripts are bound: only then are all the sound player fields known and all the
    // handlers registered.
    void finish() {
        bindSoundPlayer();
        checkHandlers();
        if (sources_.files != nullptr)
            for (const YAML::Node& document : documents_) sources_.files->retire(document);
        documents_.clear();
    }

    std::string sceneFile(const std::string& relative) const { return sources_.sceneDir + "/" + relative; }

    YAML::Node loadYaml(const std::string& file) {
        try {
            // The document is kept as well as returned, so that finish can hand it to the cache.
            // Copying a YAML::Node shares the tree and does not duplicate it.
            documents_.push_back(sources_.files != nullptr ? sources_.files->load(file) : readYamlFile(file, FileKind::Scene));
            return documents_.back();
        } catch (const YAML::ParserException& e) {
            throw SceneError(file + ":" + std::to_string(e.mark.line + 1) + ": malformed YAML: " + e.msg);
        } catch (const UnreadableFile& e) {
            throw SceneError(file + ":0: cannot read the file: " + e.why);
        }
    }

    // Only notes the player, which bindSoundPlayer creates after the scripts are bound. The music
    // is checked now, while its line is at hand for the message.
    void readSoundPlayer(const std::string& file, const YAML::Node& entry) {
        if (!entry.IsMap()) fail(placeOf(file, entry), "sound_player must be a map");
        requireKnownKeys(file, entry, {"name", "music", "loop", "play_on_load"}, "sound_player");
        if (!entry["name"]) fail(placeOf(file, entry), "sound_player needs a name");
        soundPlayerName_ = readText(file, entry["name"], "name");
        MusicDef music;
        if (entry["music"]) {
            const std::string relative = readText(file, entry["music"], "music");
            music.file = sources_.audioDir + "/" + relative;
            std::string error;
            if (!sources_.audio->checkMusic(music.file, error))
                fail(placeOf(file, entry["music"]),
                     "music " + inQuotes(relative) + " of sound player " + inQuotes(soundPlayerName_) + ": " + error);
        }
        if (entry["loop"]) music.loop = readFlag(file, entry["loop"], "loop");
        if (entry["play_on_load"]) music.playOnLoad = readFlag(file, entry["play_on_load"], "play_on_load");
        music_ = music;
    }

    void readControllers(const std::string& file, const YAML::Node& list) {
        if (!list.IsSequence()) fail(placeOf(file, list), "controllers must be a list");
        for (const YAML::Node& entry : list) controllers_.push_back(readScriptEntry(file, entry, "controller"));
    }

    ScriptEntry readScriptEntry(const std::string& file, const YAML::Node& entry, std::string_view role) {
        // IsMap is asked first, because looking up a key in a scalar makes yaml-cpp throw an error
        // of its own without this message.
        if (!entry.IsMap() || !entry["class"]) fail(placeOf(file, entry), std::string(role) + " entries need a class");
        requireKnownKeys(file, entry, {"class", "fields", "clips"}, role);
        ScriptEntry script;
        script.className = readText(file, entry["class"], "class");
        script.place = placeOf(file, entry);
        script.file = file;
        // Refused here with the entry's line, so the at() in bindOne looks up a class that was
        // found.
        if (!sources_.factories->contains(script.className))
            fail(script.place, "no script class " + inQuotes(script.className) + " is registered");
        for (const char* key : {"fields", "clips"}) {
            // A bare `fields:` with nothing after it holds a null value, which tests true and is
            // not a map, so it is refused; leaving the key out is fine.
            const YAML::Node values = entry[key];
            if (values && !values.IsMap()) fail(placeOf(file, values), std::string(key) + " must be a map of names to values");
        }
        // Assigning yaml-cpp's stand-in for a missing key throws, so only copy what is there.
        if (entry["fields"]) script.fields = entry["fields"];
        if (entry["clips"]) script.clips = entry["clips"];
        return script;
    }

    // A list of nodes to read next, before what was being read (its entries go under `parent`).
    void readNodes(const std::string& file, const YAML::Node& list, Node* parent, bool endsInclude) {
        if (!list.IsSequence()) fail(placeOf(file, list), "nodes must be a list");
        // The back of cursors_ is read next, so children come before their parent's next sibling:
        // for A with children a and b, followed by B, the order is A, a, b, B. An include's nodes
        // slot in the same way.
        cursors_.push_back({file, list, list.begin(), list.end(), parent, endsInclude});
    }

    // Reads the next node or include; false once every list is read.
    bool readNextEntry() {
        // This is a loop because one entry can be the last of several nested lists at once. An
        // include leaves the stack together with its list, so its file may be included again
        // afterwards; only nesting it inside itself is refused.
        while (!cursors_.empty() && cursors_.back().next == cursors_.back().end) {
            if (cursors_.back().endsInclude) includeStack_.pop_back();
            cursors_.pop_back();
        }
        if (cursors_.empty()) return false;
        Cursor& at = cursors_.back();
        const YAML::Node entry = *at.next;
        // Advanced before the entry is read: a push to cursors_ may move its elements, and `at`
        // must not be used after that.
        ++at.next;
        // Copied: reading the entry may push another list and move this one.
        const std::string file = at.file;
        Node* parent = at.parent;
        // An entry with `include` and other keys also goes this way and is refused there for the
        // extra keys. An entry that is not a map goes to readNode, which reports it.
        if (entry.IsMap() && hasKey(entry, "include")) {
            readInclude(file, entry, parent);
        } else {
            readNode(file, entry, parent);
        }
        return true;
    }

    // An included file's nodes take the include's place, under the same parent.
    void readInclude(const std::string& file, const YAML::Node& entry, Node* parent) {
        requireKnownKeys(file, entry, {"include"}, "an include");
        const std::string relative = readText(file, entry["include"], "include");
        if (!isSafeIncludePath(relative))
            fail(placeOf(file, entry), "include " + inQuotes(relative) + " must name a file below the scene folder");
        // The path starts from the scene folder, not from the folder of the including file.
        const std::string included = sceneFile(relative);
        // The scene's own file is not on this stack. Including it fails in readNodes instead,
        // because its top is a map and not a list.
        if (std::find(includeStack_.begin(), includeStack_.end(), included) != includeStack_.end())
            fail(placeOf(file, entry), "include " + inQuotes(relative) + " includes itself");
        // A folder or a device would be read as YAML: only a file is a scene part.
        if (!fs::exists(included)) fail(placeOf(file, entry), "included file " + inQuotes(relative) + " is missing");
        if (!fs::is_regular_file(included)) fail(placeOf(file, entry), "included " + inQuotes(relative) + " is not a file");
        // Each file may include another many times over, and each of those more: count them all.
        if (++includesRead_ > kLargestSceneIncludes)
            fail(placeOf(file, entry), "the scene has more than " + std::to_string(kLargestSceneIncludes) + " includes");
        // Pushed before the file is loaded, so that readingFile() names it if an error comes up,
        // and taken off by readNextEntry when its list ends.
        includeStack_.push_back(included);
        const YAML::Node nodes = loadYaml(included);
        readNodes(included, nodes, parent, true);
    }

    void readNode(const std::string& file, const YAML::Node& entry, Node* parent) {
        const Place place = placeOf(file, entry);
        if (++nodesRead_ > kLargestSceneNodes) fail(place, "the scene has more than " + std::to_string(kLargestSceneNodes) + " nodes");
        if (!entry.IsMap()) fail(place, "a node must be a map");
        const KnownKeys keys(file, entry,
                             {"name",    "kind",   "active",      "position", "anchor", "size",      "scale",       "rotation", "colour",
                              "art",     "art_on", "shape",       "text",     "font",   "font_size", "text_colour", "wrap",     "align",
                              "handler", "blocks", "passthrough", "group",    "on",     "children",  "behaviours"},
                             "a node");
        // A key that is left out keeps the default NodeDef starts with, except `kind`, which falls
        // back to group, and a size that is taken from the art.
        NodeDef def;
        def.sourceFile = file;
        def.sourceLine = place.line;
        if (!keys["name"]) fail(place, "every node needs a name");
        def.name = readText(file, keys["name"], "name");
        if (def.name.empty()) fail(place, "every node needs a name");
        // Names are unique across all files of the scene, since scripts look nodes up by name
        // alone. A file that holds a node can therefore be included only once, though one with an
        // empty list may repeat. The first place is kept for the message.
        if (auto seen = names_.find(def.name); seen != names_.end())
            fail(place, "duplicate name " + inQuotes(def.name) + " (first at " + seen->second.file + ":" +
                            std::to_string(seen->second.line) + ")");
        names_.emplace(def.name, place);

        const std::string kindWord = keys["kind"] ? readText(file, keys["kind"], "kind") : "group";
        // This fails only for a word the scene gave, as the default, group, is in the table; so
        // keys["kind"] is present for the message.
        if (!parseKind(kindWord, def.kind))
            fail(placeOf(file, keys["kind"]), "unknown kind " + inQuotes(kindWord) + " of node " + inQuotes(def.name));
        if (keys["active"]) def.active = readFlag(file, keys["active"], "active");
        if (keys["position"]) def.position = readVec2(file, keys["position"], "position");
        if (keys["anchor"]) def.anchor = readVec2(file, keys["anchor"], "anchor");
        if (keys["size"]) def.size = readVec2(file, keys["size"], "size");
        if (keys["scale"]) def.scale = readVec2(file, keys["scale"], "scale");
        if (keys["rotation"]) def.rotation = readNumber(file, keys["rotation"], "rotation");
        if (keys["colour"]) def.colour = readColour(file, keys["colour"], "colour");
        if (keys["art"]) def.art = readArt(file, keys["art"], def);
        if (keys["art_on"]) def.artOn = readArt(file, keys["art_on"], def);
        if (keys["shape"]) def.shape = readShape(file, keys["shape"]);
        if (keys["text"]) def.text = readText(file, keys["text"], "text");
        if (keys["font"]) {
            def.textStyle.font = readText(file, keys["font"], "font");
            if (def.textStyle.font != "sans" && def.textStyle.font != "gothic")
                fail(placeOf(file, keys["font"]), "unknown font " + inQuotes(def.textStyle.font) + " (sans or gothic)");
        }
        if (keys["font_size"]) def.textStyle.size = readNumber(file, keys["font_size"], "font_size");
        if (keys["text_colour"]) def.textStyle.colour = readColour(file, keys["text_colour"], "text_colour");
        if (keys["wrap"]) def.textStyle.wrapWidth = readNumber(file, keys["wrap"], "wrap");
        if (keys["align"]) def.textStyle.align = readAlign(file, keys["align"]);
        // A toggle may do without a handler, and an empty one counts as none, because only
        // non-empty names are noted for checkHandlers. A button has to have one.
        if (keys["handler"]) {
            if (def.kind != NodeKind::Button && def.kind != NodeKind::Toggle)
                fail(placeOf(file, keys["handler"]),
                     "node " + inQuotes(def.name) + " has a handler but is a " + kindWord + " (only buttons and toggles run handlers)");
            def.handler = readText(file, keys["handler"], "handler");
        }
        if (def.kind == NodeKind::Button && def.handler.empty()) fail(place, "button " + inQuotes(def.name) + " needs a handler");
        if (keys["blocks"]) def.blocks = readFlag(file, keys["blocks"], "blocks");
        // Needs kind and blocks to be read already, since it is checked against both. A value of
        // false is accepted on every node.
        if (keys["passthrough"]) {
            def.passthrough = readFlag(file, keys["passthrough"], "passthrough");
            if (def.passthrough && (def.kind != NodeKind::Picture || def.blocks))
                fail(placeOf(file, keys["passthrough"]),
                     "only a picture that does not block can let taps through, and " + inQuotes(def.name) + " is not one");
        }
        if (keys["group"]) {
            if (def.kind != NodeKind::Toggle)
                fail(placeOf(file, keys["group"]),
                     "node " + inQuotes(def.name) + " has a group but is a " + kindWord + " (only toggles have one)");
            def.toggleGroup = readText(file, keys["group"], "group");
        }
        // The scene says which toggles turn each other off; the engine assumes no grouping of its own.
        if (def.kind == NodeKind::Toggle && def.toggleGroup.empty())
            fail(place, "toggle " + inQuotes(def.name) + " needs a group (the toggles of which only one is on at a time)");
        if (keys["on"]) def.toggleOn = readFlag(file, keys["on"], "on");
        // Only a size of 0 by 0 is filled in from the art: [0, 40] stays as it is.
        if (def.size.x == 0 && def.size.y == 0 && !def.art.empty()) sources_.art->naturalSize(def.art, def.size);

        // The reference stays good while the children are read in later steps, because the Scene
        // keeps its nodes in a deque and adds only at the end.
        Node& node = loaded_->scene->add(def, parent);
        // Only noted for now: the controllers that register handlers are bound after all nodes are
        // read.
        if (!def.handler.empty()) handlerUses_.push_back({def.handler, place, def.name});
        if (keys["behaviours"]) readBehaviours(file, keys["behaviours"], node);
        if (keys["children"]) readNodes(file, keys["children"], &node, false);
    }

    std::string readArt(const std::string& file, const YAML::Node& value, const NodeDef& def) {
        std::string path = readText(file, value, "art");
        std::string error;
        if (!sources_.art->check(path, error))
            fail(placeOf(file, value), "art " + inQuotes(path) + " of node " + inQuotes(def.name) + ": " + error);
        return path;
    }

    ShapeDef readShape(const std::string& file, const YAML::Node& value) {
        ShapeDef shape;
        if (!value.IsMap() || !value["kind"]) fail(placeOf(file, value), "shape needs a kind (rect, roundrect or ellipse)");
        requireKnownKeys(file, value, {"kind", "fill", "stroke", "stroke_width", "radius"}, "a shape");
        const std::string kind = readText(file, value["kind"], "shape kind");
        if (kind == "rect") shape.kind = ShapeDef::Kind::Rect;
        else if (kind == "roundrect") shape.kind = ShapeDef::Kind::RoundRect;
        else if (kind == "ellipse") shape.kind = ShapeDef::Kind::Ellipse;
        else fail(placeOf(file, value["kind"]), "unknown shape kind " + inQuotes(kind) + " (rect, roundrect or ellipse)");
        shape.fill = value["fill"] ? readColour(file, value["fill"], "fill") : Colour{1, 1, 1, 1};
        if (value["stroke"]) shape.stroke = readColour(file, value["stroke"], "stroke");
        if (value["stroke_width"]) shape.strokeWidth = readNumber(file, value["stroke_width"], "stroke_width");
        if (value["radius"]) shape.radius = readNumber(file, value["radius"], "radius");
        return shape;
    }

    TextStyle::Align readAlign(const std::string& file, const YAML::Node& value) {
        const std::string word = readText(file, value, "align");
        if (word == "left") return TextStyle::Align::Left;
        if (word == "centre" || word == "center") return TextStyle::Align::Centre;
        if (word == "right") return TextStyle::Align::Right;
        fail(placeOf(file, value), "unknown align " + inQuotes(word) + " (left, centre or right)");
    }

    void readBehaviours(const std::string& file, const YAML::Node& list, Node& node) {
        if (!list.IsSequence()) fail(placeOf(file, list), "behaviours must be a list");
        for (const YAML::Node& entry : list) {
            ScriptEntry script = readScriptEntry(file, entry, "behaviour");
            // A behaviour's node follows from where its entry stands, so the entry does not name
            // it; a controller's stays null.
            script.node = &node;
            behaviours_.push_back(std::move(script));
        }
    }

    class EntryBinder;

    // Makes and binds the next script, controllers first; false once all are bound.
    bool bindNextScript() {
        // One counter runs over both lists: with 2 controllers and 3 behaviours, 0 and 1 are the
        // controllers, 2 to 4 are behaviours 0 to 2, and 5 returns false.
        if (scriptsBound_ < controllers_.size()) {
            bindOne(controllers_[scriptsBound_++], loaded_->controllers, true);
            return true;
        }
        if (scriptsBound_ < controllers_.size() + behaviours_.size()) {
            bindOne(behaviours_[scriptsBound_++ - controllers_.size()], loaded_->behaviours, false);
            return true;
        }
        return false;
    }

    void bindSoundPlayer() {
        // A script's field gets its player here, after every bind has run, so bind itself cannot
        // rely on it.
        if (!soundPlayerName_.empty()) {
            loaded_->soundPlayer = sources_.audio->createPlayer(music_);
        }
        // Sound player fields were bound to a placeholder; point them at the real player now.
        for (SoundPlayer** field : soundPlayerFields_) *field = loaded_->soundPlayer.get();
    }

    void bindOne(const ScriptEntry& entry, std::vector<ScriptSlot>& into, bool controller);

    void checkHandlers() const {
        for (const auto& use : handlerUses_) {
            if (!loaded_->handlers.contains(use.handler))
                fail(use.place,
                     "node " + inQuotes(use.node) + " is bound to handler " + inQuotes(use.handler) + ", which no script registers");
        }
    }

    struct HandlerUse {
        std::string handler;
        Place place;
        std::string node;
    };

    // A list of nodes being read: the next entry, and where its nodes go.
    struct Cursor {
        std::string file;
        YAML::Node list;
        // `next` is already past the entry being read.
        YAML::const_iterator next, end;
        Node* parent = nullptr;
        bool endsInclude = false;  // the list is an included file's: the include ends with it
    };

    std::string name_;
    SceneSources sources_;
    Part part_ = Part::Top;
    std::vector<Cursor> cursors_;
    size_t scriptsBound_ = 0;
    std::unique_ptr<LoadedScene> loaded_;
    StringMap<Place> names_;
    std::vector<ScriptEntry> controllers_;
    std::vector<ScriptEntry> behaviours_;
    std::vector<HandlerUse> handlerUses_;
    // Full paths of the includes being read, outermost first; the scene's own file is not among
    // them.
    std::vector<std::string> includeStack_;
    std::size_t nodesRead_ = 0;
    std::size_t includesRead_ = 0;
    std::string soundPlayerName_;
    MusicDef music_;
    // Addresses of the fields scripts asked to have filled. The slots hold scripts by pointer, so
    // these stay valid as the slot lists grow.
    std::vector<SoundPlayer**> soundPlayerFields_;
    std::vector<YAML::Node> documents_;  // every file read, for the cache to let go of after the load
};

// Binds one script's declarations against the scene and its entry.
class SceneBuild::Reader::EntryBinder : public Binder {
public:
    // Lives for one bindOne call only, as it refers to a slot in a vector that the next script may
    // move. The script's bind() calls the methods below, one for each thing it declares; they fill
    // the given field at once or note what can be settled only after bind.
    EntryBinder(Reader& reader, const ScriptEntry& entry, ScriptSlot& slot, bool controller)
        : reader_(reader), entry_(entry), slot_(slot), controller_(controller) {}

    void node(std::string_view name, Node*& field) override { field = requireNode(name, "scene object"); }

    void toggle(std::string_view name, Node*& field) override {
        field = requireNode(name, "selection toggle");
        if (field->kind() != NodeKind::Toggle)
            fail(entry_.place, entry_.className + " binds selection toggle " + inQuotes(name) + ", but the scene's node is a " +
                                   nodeKindName(field->kind()));
    }

    void flag(std::string_view name, bool& field) override {
        // A field the scene does not set keeps the value the script gave it; either way its
        // address is published under its name. The next three methods work the same way.
        if (auto value = sceneValue(name)) field = readFlag(entry_.file, value, name);
        exposeField(name, &field);
    }
    void integer(std::string_view name, int& field) override {
        if (auto value = sceneValue(name)) field = readInteger(entry_.file, value, name);
        exposeField(name, &field);
    }
    void number(std::string_view name, float& field) override {
        if (auto value = sceneValue(name)) field = readNumber(entry_.file, value, name);
        exposeField(name, &field);
    }
    void text(std::string_view name, std::string& field) override {
        if (auto value = sceneValue(name)) field = readText(entry_.file, value, name);
        exposeField(name, &field);
    }

    void clip(std::string_view name, Clip& field) override {
        const YAML::Node value = entry_.clips ? entry_.clips[std::string(name)] : YAML::Node();
        // A clip has no default to fall back on, so unlike a plain field it must be set by the
        // scene.
        if (!value) fail(entry_.place, entry_.className + " binds clip " + inQuotes(name) + ", which the scene does not set");
        usedClips_.insert(std::string(name));
        const std::string relative = readText(entry_.file, value, name);
        std::string error;
        field.name = std::string(name);
        field.data = reader_.sources_.audio->loadClip(reader_.sources_.audioDir + "/" + relative, error);
        if (!field.data) fail(placeOf(entry_.file, value), "clip " + inQuotes(name) + " (" + relative + "): " + error);
    }

    void soundPlayer(std::string_view name, SoundPlayer*& field) override {
        if (reader_.soundPlayerName_ != name)
            fail(entry_.place, entry_.className + " binds sound player " + inQuotes(name) + ", which the scene lacks");
        // The player does not exist yet, so the field's address is kept for bindSoundPlayer.
        reader_.soundPlayerFields_.push_back(&field);
    }

    void handler(std::string_view name, std::function<void()> fn) override {
        if (!controller_) fail(entry_.place, "behaviour " + entry_.className + " cannot register handler " + inQuotes(name));
        // Handler names are shared by the whole scene, since nodes refer to them by name alone, so
        // two controllers cannot both register one.
        if (!reader_.loaded_->handlers.emplace(std::string(name), std::move(fn)).second)
            fail(entry_.place, "handler " + inQuotes(name) + " is registered twice");
    }

    void sequence(std::string_view name, std::function<Sequence()> fn) override {
        // Kept in the script's own slot, so two scripts may each have a sequence of the same name.
        if (!slot_.sequences.emplace(std::string(name), std::move(fn)).second)
            fail(entry_.place, entry_.className + " registers sequence " + inQuotes(name) + " twice");
    }

    // Noted here and checked after bind, so a script may say what it starts before it binds that
    // sequence.
    void startsSequence(std::string_view name) override { startedSequences_.emplace_back(name); }

    // Every value the scene gives must belong to a declared field or clip, and every sequence the
    // script says it starts must be one it binds.
    void checkAllUsed() const {
        for (const std::string& name : startedSequences_)
            if (!slot_.sequences.contains(name))
                fail(entry_.place, entry_.className + " starts sequence " + inQuotes(name) + ", which it does not bind");
        // Catches a misspelt key: a scene that sets `spede` for a script declaring `speed` is
        // refused at that key's line, where the value would otherwise be dropped unseen.
        for (const auto& [values, used, what] :
             {std::tuple{entry_.fields, &usedFields_, "field"}, std::tuple{entry_.clips, &usedClips_, "clip"}}) {
            if (!values) continue;
            for (const auto& item : values) {
                const std::string key = keyText(entry_.file, item.first, entry_.className);
                if (!used->contains(key))
                    fail(placeOf(entry_.file, item.first), inQuotes(key) + " is not a " + what + " of " + entry_.className);
            }
        }
    }

private:
    Node* requireNode(std::string_view name, std::string_view what) {
        // All nodes are in the tree by now, whichever file they came from and whether shown or
        // hidden, so their order in the files does not matter.
        Node* node = reader_.loaded_->scene->find(name);
        if (node == nullptr)
            fail(entry_.place, entry_.className + " binds " + std::string(what) + " " + inQuotes(name) + ", which the scene lacks");
        return node;
    }

    YAML::Node sceneValue(std::string_view name) {
        // Marked as used even when the scene leaves it out: checkAllUsed goes through the scene's
        // keys, so extra names in this set change nothing.
        usedFields_.insert(std::string(name));
        if (!entry_.fields) return YAML::Node();
        return entry_.fields[std::string(name)];
    }

    template <typename T>
    void exposeField(std::string_view name, T* field) {
        // A behaviour's fields go into its own slot, so several of one class can sit on different
        // nodes under the same field names. Controllers share one map for the whole scene, where a
        // repeated name is refused.
        if (!controller_) {
            slot_.fields.emplace(std::string(name), FieldRef{field});
            return;
        }
        if (!reader_.loaded_->fields.emplace(std::string(name), FieldRef{field}).second)
            fail(entry_.place, "field " + inQuotes(name) + " is declared twice");
    }

    Reader& reader_;
    const ScriptEntry& entry_;
    ScriptSlot& slot_;
    bool controller_;
    std::set<std::string> usedFields_;
    std::set<std::string> usedClips_;
    std::vector<std::string> startedSequences_;
};

void SceneBuild::Reader::bindOne(const ScriptEntry& entry, std::vector<ScriptSlot>& into, bool controller) {
    ScriptSlot slot;
    slot.className = entry.className;
    slot.script = sources_.factories->at(entry.className)();
    // Put in its lasting place before binding, so that the binder fills the slot the scene keeps.
    // A later push may move the slot but not the script, which it holds by pointer, so the
    // addresses of the script's fields stay good.
    into.push_back(std::move(slot));
    ScriptSlot& placed = into.back();
    // The node is null for a controller. It is handed over before bind() runs.
    placed.script->attach(nullptr, entry.node);
    EntryBinder binder(*this, entry, placed, controller);
    placed.script->bind(binder);
    // Only after bind() has run is it known which names the script declares.
    binder.checkAllUsed();
}

SceneBuild::SceneBuild(std::string name, SceneSources sources) : reader_(std::make_unique<Reader>(std::move(name), std::move(sources))) {}

// Defined here, where Reader is a complete type, because a unique_ptr needs the whole type to
// delete it.
SceneBuild::~SceneBuild() = default;

bool SceneBuild::step() {
    // Further calls after the end do nothing and return true, also when the build failed; take()
    // then gives null.
    if (done_) return true;
    try {
        done_ = reader_->step();
    } catch (...) {
        // A refused scene is refused once: the build is over, with nothing to take.
        done_ = true;
        reader_.reset();
        throw;
    }
    return done_;
}

// Null before the last step, after a failed build and on a second call, since the first call moves
// the scene out.
std::unique_ptr<LoadedScene> SceneBuild::take() { return done_ && reader_ != nullptr ? reader_->take() : nullptr; }

std::unique_ptr<LoadedScene> readScene(const std::string& name, const SceneSources& sources) {
    SceneBuild build(name, sources);
    // Runs the whole build at once. An error in any step leaves by exception, so take() is reached
    // only with a finished scene.
    while (!build.step()) {}
    return build.take();
}

}  // namespace gv
