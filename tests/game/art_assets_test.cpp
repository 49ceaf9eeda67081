// The committed pictures: a scene load only reads, cleans and sizes its art, so whether each one
// can really be drawn is proven here, once, by rasterising every file under assets/art.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/art_library_impl.h"
#include "platform/renderer.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path artFolder() { return fs::path(GLOAMVALE_SOURCE_ASSETS) / "art"; }

// Every picture a scene could name, as a path relative to the art folder.
std::vector<std::string> committedPictures() {
    std::vector<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(artFolder())) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".svg" || extension == ".png"))
            pictures.push_back(fs::relative(entry.path(), artFolder()).generic_string());
    }
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

bool drawsSomething(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return false;
    bool lit = false;
    for (int y = 0; y < rgba->h && !lit; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        for (int x = 0; x < rgba->w && !lit; ++x) lit = row[4 * x + 3] != 0;
    }
    SDL_FreeSurface(rgba);
    return lit;
}

TEST(CommittedArt, EveryPictureRasterisesAndDrawsSomething) {
    const std::vector<std::string> pictures = committedPictures();
    ASSERT_GT(pictures.size(), 100u) << "the art folder was not found at " << artFolder();
    ArtLibrary::Impl art(artFolder().string());
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        std::string error;
        // Small enough to be quick, large enough that a thin stroke still leaves a mark.
        const SurfaceHandle surface = art.decode(picture, 64, 64, 4096, error);
        ASSERT_NE(surface, nullptr) << error;
        EXPECT_GT(surface->w, 0);
        EXPECT_GT(surface->h, 0);
        EXPECT_TRUE(drawsSomething(surface.get())) << "the rasteriser drew nothing of it";
    }
}

// A scene being prepared checks its art on a worker thread while the game's thread checks and
// draws: both get the same answers, and neither sees a half-made one.
TEST(CommittedArt, IsCheckedAlikeFromTwoThreadsAtOnce) {
    const std::vector<std::string> pictures = committedPictures();
    ArtLibrary art(artFolder().string());
    std::vector<Vec2> fromWorker(pictures.size()), fromMain(pictures.size());
    auto checkAll = [&](std::vector<Vec2>& sizes) {
        for (size_t i = 0; i < pictures.size(); ++i) art.naturalSize(pictures[i], sizes[i]);
    };
    std::thread worker(checkAll, std::ref(fromWorker));
    checkAll(fromMain);
    worker.join();
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i]);
        EXPECT_GT(fromMain[i].x, 0);
        EXPECT_EQ(fromMain[i].x, fromWorker[i].x);
        EXPECT_EQ(fromMain[i].y, fromWorker[i].y);
    }
}

}  // namespace
}  // namespace gv
