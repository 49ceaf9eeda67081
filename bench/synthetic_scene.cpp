/*
 * Generates a scene as YAML plus SVG art, and the script that drives it. The two halves share no
 * data and meet by name only: the writer numbers nodes and buttons with running counters, and the
 * controller binds the same node, value and tap names. Both therefore need the same view count.
 * Binding has to come before the first update, which dereferences the bound node pointers.
 */
#include "synthetic_scene.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/node.h"
#include "scratch_folder.h"

namespace gv::bench {

namespace {

std::string svg(int i) {
    std::ostringstream out;
    // The remainder is taken before the sum, so the fill stays between 303040 and bfbfce, always
    // six hex digits; picture 1 gets 303425. The stream must return to decimal for the coordinates
    // that follow.
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
        << R"(<rect x="10" y="10" width="180" height="180" rx="20" fill="#)" << std::hex << (0x303040 + i * 997 % 0x8f8f8f) << std::dec
        << R"(" stroke="#101018" stroke-width="6"/>)"
        << R"(<circle cx="100" cy=")" << 60 + i % 80 << R"(" r="30" fill="#e0c060"/>)"
        << R"(<path d="M30 170 Q100 )" << 100 + i % 60 << R"( 170 170" stroke="#f0e6c8" stroke-width="8" fill="none"/>)"
        << "</svg>\n";
    return out.str();
}

class SyntheticController : public Script {
public:
    void bind(Binder& binder) override {
        for (int i = 0; i < kBoundNodes; ++i) binder.node(names_[i], nodes_[i]);
        for (int i = 0; i < kScalarFields; ++i) binder.number("value" + std::to_string(i), values_[i]);
        // Each handler holds this object's address, so the controller has to outlive them.
        for (int i = 0; i < views_ * kButtonsPerView; ++i) binder.handler("tap" + std::to_string(i), [this] { ++taps_; });
    }
    void update() override {
        // A handful of moving pictures a frame, like the game's per-frame motions.
        for (int i = 0; i < 12; ++i) {
            // The indexes run 0, 7, 14 up to 77, so they reach more than pictures: node0 is a
            // whole view, node7 a button.
            Node* n = nodes_[static_cast<size_t>(i * 7)];
            const Vec2 p = n->position();
            // Adds 0.5 for 30 frames, then takes it off for 30, so a node drifts by 15 and is back
            // where it began after 60.
            n->setPosition({p.x, p.y + ((frame_ / 30) % 2 == 0 ? 0.5f : -0.5f)});
        }
        ++frame_;
    }

    explicit SyntheticController(int views) : views_(views) {
        for (int i = 0; i < kBoundNodes; ++i) names_[static_cast<size_t>(i)] = "node" + std::to_string(i);
    }

private:
    int views_;
    std::array<std::string, kBoundNodes> names_;
    std::array<Node*, kBoundNodes> nodes_{};
    std::array<float, kScalarFields> values_{};
    long frame_ = 0;
    int taps_ = 0;
};

}  // namespace

std::string writeSyntheticAssets(int views) {
    namespace fs = std::filesystem;
    const fs::path folder = scratchFolder("synthetic-" + std::to_string(views));
    // A second call with the same view count in one process reuses the files already written.
    if (fs::exists(folder / "scenes" / "synthetic.yaml")) return folder.string();
    for (const char* sub : {"scenes", "art", "audio"}) fs::create_directories(folder / sub);
    std::ofstream scene(folder / "scenes" / "synthetic.yaml");
    scene << "scene: synthetic\ncontrollers:\n  - class: synthetic\n    fields:\n";
    // Only every tenth scalar is given a value, 30 of the 296: value10 is 5, value290 is 145.
    for (int i = 0; i < kScalarFields; i += 10) scene << "      value" << i << ": " << i * 0.5 << "\n";
    scene << "nodes:\n";
    // These run on across views. With 16 nodes a view, view 1 is node16, its pictures node17 to
    // node22 and its first button node23 with tap4. The controller binds up to node748, in view
    // 46, so fewer than 47 views leave some bound names out of the scene.
    int node = 0, picture = 0, button = 0;
    for (int v = 0; v < views; ++v) {
        // Three views are shown, as the player sees one view with a close-up or two over it.
        scene << "  - name: node" << node++ << "\n    kind: picture\n    size: [720, 1000]\n"
              << "    shape: {kind: rect, fill: \"#1a1626\"}\n    active: " << (v < 3 ? "true" : "false") << "\n    children:\n";
        for (int p = 0; p < kPicturesPerView; ++p, ++picture) {
            std::ofstream(folder / "art" / ("pic" + std::to_string(picture) + ".svg")) << svg(picture);
            scene << "      - name: node" << node++ << "\n        kind: picture\n        art: pic" << picture << ".svg\n        size: ["
                  << 120 + p * 20 << ", " << 120 + p * 20 << "]\n        position: [" << -250 + p * 100 << ", " << -300 + p * 110 << "]\n";
        }
        for (int b = 0; b < kButtonsPerView; ++b, ++button)
            scene << "      - name: node" << node++ << "\n        kind: button\n        handler: tap" << button
                  << "\n        size: [96, 96]\n        position: [" << -300 + b * 200 << ", -420]\n";
        for (int t = 0; t < kTextsPerView; ++t)
            scene << "      - name: node" << node++ << "\n        kind: text\n        text: \"View " << v << " · ヒント " << t
                  << "\"\n        font: gothic\n        font_size: 36\n        size: [600, 60]\n        position: [0, " << 420 - t * 70
                  << "]\n";
        for (int s = 0; s < kShapesPerView; ++s)
            scene << "      - name: node" << node++ << "\n        kind: picture\n        shape: {kind: ellipse, fill: \"#80c0ff80\"}"
                  << "\n        size: [60, 60]\n        position: [" << -200 + s * 200 << ", 300]\n";
    }
    return folder.string();
}

std::unique_ptr<Script> makeSyntheticController(int views) { return std::make_unique<SyntheticController>(views); }

}  // namespace gv::bench
