#pragma once

// A made-up scene of any size, by default the size of the game's: 800 nodes, 300 SVG pictures, a
// controller that binds about a thousand fields. Written into a temporary asset folder.
#include <memory>
#include <string>

#include "platform/script.h"

namespace gv::bench {

constexpr int kViews = 50;           // the default size
constexpr int kPicturesPerView = 6;  // 300 SVG pictures
constexpr int kButtonsPerView = 4;   // 200 buttons
constexpr int kTextsPerView = 2;     // 100 texts
constexpr int kShapesPerView = 3;    // 150 shapes; with the views: 800 nodes
constexpr int kNodesPerView = 1 + kPicturesPerView + kButtonsPerView + kTextsPerView + kShapesPerView;
constexpr int kBoundNodes = 749;
constexpr int kScalarFields = 296;

// Writes the folder (scenes/synthetic.yaml, art/, audio/) for a scene of `views` views of
// kNodesPerView nodes each, and returns its path.
std::string writeSyntheticAssets(int views = kViews);

// Binds kBoundNodes nodes and kScalarFields scalars, and one handler per button. Each frame it
// moves a few pictures, as the game's motions do.
std::unique_ptr<Script> makeSyntheticController(int views = kViews);

}  // namespace gv::bench
