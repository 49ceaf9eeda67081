#include "platform/yaml_text.h"

#include <map>
#include <sstream>
#include <vector>

#include <yaml-cpp/eventhandler.h>

namespace gv {
namespace {

// Counts the nodes a document stands for, an alias counting as the whole node it names.
class ExpandedSize final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark&) override {
        sizes_.clear();
        open_.clear();
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { leaf(mark, anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string&) override { leaf(mark, anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        for (const Open& o : open_) {
            // The tree would hold itself, and a walk of it would never end.
            if (o.anchor == anchor) throw YAML::ParserException(mark, "an alias stands for a node that holds the alias");
        }
        auto it = sizes_.find(anchor);
        add(mark, it == sizes_.end() ? 1 : it->second);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
        open(mark, anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
        open(mark, anchor);
    }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        YAML::anchor_t anchor;
        YAML::Mark mark;
        std::size_t size;
    };

    void leaf(const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) sizes_[anchor] = 1;
        add(mark, 1);
    }
    void open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        add(mark, 1);
        open_.push_back({anchor, mark, 0});
    }
    void close() {
        if (open_.empty()) return;
        const Open done = open_.back();
        open_.pop_back();
        if (done.anchor != YAML::NullAnchor) sizes_[done.anchor] = done.size + 1;
        // The collection's own node was counted in its parent when it opened.
        if (!open_.empty()) open_.back().size += done.size;
    }
    // Every count stays within the budget, so no sum of two can overflow.
    void add(const YAML::Mark& mark, std::size_t nodes) {
        total_ += nodes;
        if (!open_.empty()) open_.back().size += nodes;
        if (total_ > kLargestExpandedYamlNodes)
            throw YAML::ParserException(mark, "its aliases stand for more than " + std::to_string(kLargestExpandedYamlNodes) +
                                                  " nodes; write the values out instead");
    }

    std::map<YAML::anchor_t, std::size_t> sizes_;
    std::vector<Open> open_;
    std::size_t total_ = 0;
};

}  // namespace

YAML::Node parseYaml(const std::string& text) {
    // An alias needs an anchor: text without both marks has none, and its tree is no larger than
    // the text, so the check is only paid for by texts that might need it.
    if (text.find('&') != std::string::npos && text.find('*') != std::string::npos) {
        std::istringstream in(text);
        YAML::Parser parser(in);
        ExpandedSize size;
        while (parser.HandleNextDocument(size)) {}
    }
    return YAML::Load(text);
}

}  // namespace gv

namespace gv {

std::string readYamlText(const std::string& path, FileKind kind) {
    std::string text, why;
    if (!readWholeFile(path, kind, text, why)) throw UnreadableFile(path, why);
    return text;
}

YAML::Node readYamlFile(const std::string& path, FileKind kind) { return parseYaml(readYamlText(path, kind)); }

}  // namespace gv
