// The library draws its frames into the host's GL surface: an EGL pbuffer context made current
// on the thread that steps the game stands in for a GLSurfaceView's. The picture matches the
// runner's software picture of the same frame, and a lost context (the context destroyed and
// made again, then the surface calls a host makes) draws the same picture again.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "library_game.h"
#include "platform/gles/offscreen/egl_pbuffer.h"
#include "tests/gles/picture_difference.h"

namespace jnitest {
namespace {

// The runner's software screenshot after the game's first frame on a fresh data folder.
gles::RgbaImage softwareFirstFrame(const std::filesystem::path& folder) {
    const auto script = folder / "first.script", shot = folder / "first.png";
    std::ofstream(script) << "frames 1\nscreenshot " << shot.string() << "\nquit\n";
    std::filesystem::create_directories(folder / "data");
    const std::string command = std::string("'") + ROULETTE_EXECUTABLE +
                                "' --headless --seed 7 --renderer software --data '" +
                                (folder / "data").string() + "' --script '" + script.string() +
                                "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::string error;
    auto picture = gles::readPng(shot, error);
    EXPECT_TRUE(picture) << error;
    return picture ? std::move(*picture) : gles::RgbaImage{};
}

class SurfaceDrawing : public testing::Test {
protected:
    void SetUp() override {
        pbuffer_ = gles::EglPbuffer::open(640, 1136, error_);
        ASSERT_NE(pbuffer_, nullptr) << error_;
        ASSERT_NE(game_.handle(), nullptr);
    }
    void surfaceReady(int width, int height) {
        roulette_surface_created(game_.handle());
        roulette_surface_changed(game_.handle(), width, height);
    }

    std::string error_;
    std::unique_ptr<gles::EglPbuffer> pbuffer_;
    LibraryGame game_;
};

TEST_F(SurfaceDrawing, TheFirstFrameMatchesTheSoftwarePicture) {
    surfaceReady(640, 1136);
    game_.frames(1);
    const gles::RgbaImage drawn = pbuffer_->read();
    TempDir folder;
    const auto difference = gles_test::comparePictures(softwareFirstFrame(folder.path()), drawn);
    EXPECT_TRUE(gles_test::withinTolerance(difference)) << gles_test::describe(difference);
}

TEST_F(SurfaceDrawing, ALostContextDrawsTheSamePictureAgain) {
    surfaceReady(640, 1136);
    game_.frames(30);
    roulette_pause(game_.handle()); // the picture holds still
    game_.frames(1);
    const gles::RgbaImage before = pbuffer_->read();
    ASSERT_TRUE(pbuffer_->recreateContext(error_)) << error_;
    surfaceReady(640, 1136);
    game_.frames(1);
    EXPECT_EQ(pbuffer_->read().pixels, before.pixels);
    roulette_resume(game_.handle());
}

// The surface the game was created on is drawn at the launch size without the surface calls,
// as a phone's first GL thread does.
TEST_F(SurfaceDrawing, TheFirstSurfaceIsDrawnWithoutTheSurfaceCalls) {
    game_.frames(1);
    const gles::RgbaImage drawn = pbuffer_->read();
    TempDir folder;
    const auto difference = gles_test::comparePictures(softwareFirstFrame(folder.path()), drawn);
    EXPECT_TRUE(gles_test::withinTolerance(difference)) << gles_test::describe(difference);
}

TEST_F(SurfaceDrawing, ASurfaceOfSizeZeroDrawsNothingUntilARealSizeArrives) {
    surfaceReady(0, 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    game_.frames(1);
    const gles::RgbaImage untouched = pbuffer_->read();
    const uint8_t* centre = untouched.pixel(320, 568);
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(centre[0], 0);
    roulette_surface_changed(game_.handle(), 640, 1136);
    game_.frames(1);
    EXPECT_NE(pbuffer_->read().pixel(320, 568)[2], 255);
}

} // namespace
} // namespace jnitest
