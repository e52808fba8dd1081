// A phone's surface that changes shape (split screen, a fold) and comes back: while it has
// another shape the game shows the whole of the view it was laid out for, between black bands,
// and once back it draws exactly what it would have drawn had the surface never changed, scenes
// built in the meantime and a banner's squeeze included. Drawn by both renderers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gles/rgba_image.h"

namespace gles_test {
namespace {

namespace fs = std::filesystem;

class SurfaceResizePictures : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("roulette-resize-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs `script` (SHOTS/ standing for the test's folder) on a fresh data folder of a
    // 1080 x 2340 phone with a banner shown.
    void run(const std::string& name, std::string script) {
        for (std::size_t at; (at = script.find("SHOTS/")) != std::string::npos;) {
            script.replace(at, 6, (folder_ / "").string());
        }
        const fs::path data = folder_ / ("data-" + name), file = folder_ / (name + ".script");
        fs::create_directories(data);
        std::ofstream(file) << "wait 5.1\nhost call resetviewscale 150\nwait 1.2\n" << script;
        const std::string command = std::string("'") + ROULETTE_EXECUTABLE +
                                    "' --headless --seed 7 --clock 1766476800000 --window "
                                    "1080x2340 --renderer " +
                                    GetParam() + " --data '" + data.string() + "' --script '" +
                                    file.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    gles::RgbaImage picture(const std::string& name) const {
        std::string error;
        auto read = gles::readPng(folder_ / (name + ".png"), error);
        EXPECT_TRUE(read) << error;
        return read ? std::move(*read) : gles::RgbaImage{};
    }

    fs::path folder_;
};

bool isBlack(const uint8_t* pixel) {
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

TEST_P(SurfaceResizePictures, TheSurfaceBackInItsShapeShowsWhatItWouldHaveShown) {
    run("changed", "resize 1080x1200\nwait 0.5\nscreenshot SHOTS/small.png\nopen table 1\n"
                   "wait 1\nresize 1080x2340\nwait 0.5\nscreenshot SHOTS/back.png\n");
    run("unchanged", "wait 0.5\nopen table 1\nwait 1\nwait 0.5\nscreenshot SHOTS/kept.png\n");
    const gles::RgbaImage back = picture("back"), kept = picture("kept");
    ASSERT_EQ(back.width, 1080);
    ASSERT_EQ(back.height, 2340);
    EXPECT_TRUE(back.pixels == kept.pixels) << "the table built on the other shape differs";
    for (int y = 0; y < 40; ++y) {
        ASSERT_FALSE(isBlack(back.pixel(540, y))) << "a black bar at the top, row " << y;
    }

    // The other shape: the whole laid-out view, its top edge included, between two bands.
    const gles::RgbaImage small = picture("small");
    ASSERT_EQ(small.width, 1080);
    ASSERT_EQ(small.height, 1200);
    const int band = static_cast<int>((1080 - 640 * (1200 / (640.0f * 2340 / 1080))) / 2);
    for (int y = 0; y < 1200; y += 50) {
        EXPECT_TRUE(isBlack(small.pixel(band - 3, y))) << "the left band, row " << y;
        EXPECT_TRUE(isBlack(small.pixel(1080 - band + 2, y))) << "the right band, row " << y;
    }
    for (int y = 0; y < 10; ++y) {
        EXPECT_FALSE(isBlack(small.pixel(540, y))) << "the view's top is cut, row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SurfaceResizePictures, ::testing::Values("software", "gles"));

} // namespace
} // namespace gles_test
