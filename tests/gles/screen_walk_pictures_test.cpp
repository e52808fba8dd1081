// The OpenGL ES renderer draws every screen and popup of the screen walk as the software renderer
// does: the runner walks the game twice with the same seed and clock, once per renderer, and the
// screenshots of each stop are compared within the tolerance of picture_difference.h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "picture_difference.h"

namespace gles_test {
namespace {

namespace fs = std::filesystem;

const fs::path kWalkScript = fs::path(ROULETTE_SOURCE_DIR) / "tests/gles/screen_walk.script";

fs::path freshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("roulette-gles-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the roulette executable headless on `data` with the walk's seed and clock.
int runRoulette(const fs::path& data, const fs::path& script, const std::string& renderer,
                const std::string& window) {
    const std::string command = std::string("'") + ROULETTE_EXECUTABLE +
                                "' --headless --seed 7 --clock 1766476800000 --window " + window +
                                " --data '" + data.string() + "' --renderer " + renderer +
                                " --script '" + script.string() + "' >'" +
                                (data / "out.txt").string() + "' 2>&1";
    return std::system(command.c_str());
}

// The screenshots of `walk`, in order, drawn by `renderer` in a window of `window` pixels into
// a folder of their own.
std::vector<fs::path> walkWith(const std::string& renderer, const std::string& walk,
                               const std::string& window = "640x1136") {
    const fs::path folder = freshFolder(renderer + "-" + window);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(folder / "seed.script") << "wait 0.1\n";
    EXPECT_EQ(runRoulette(data, folder / "seed.script", renderer, window), 0);
    const std::string script =
        std::regex_replace(walk, std::regex("SHOTS/"), (folder / "").string());
    std::ofstream(folder / "walk.script") << script;
    EXPECT_EQ(runRoulette(data, folder / "walk.script", renderer, window), 0)
        << readText(data / "out.txt");
    std::vector<fs::path> shots;
    const std::regex shot("\nscreenshot (\\S+)");
    for (std::sregex_iterator it(script.begin(), script.end(), shot), end; it != end; ++it) {
        shots.emplace_back((*it)[1].str());
    }
    return shots;
}

gles::RgbaImage readPicture(const fs::path& file) {
    std::string error;
    auto picture = gles::readPng(file, error);
    EXPECT_TRUE(picture) << file << ": " << error;
    return picture ? std::move(*picture) : gles::RgbaImage{};
}

void expectSamePictures(const std::vector<fs::path>& software, const std::vector<fs::path>& gl) {
    ASSERT_EQ(software.size(), gl.size());
    for (size_t i = 0; i < software.size(); ++i) {
        SCOPED_TRACE(software[i].filename().string());
        const PictureDifference difference =
            comparePictures(readPicture(software[i]), readPicture(gl[i]));
        EXPECT_TRUE(withinTolerance(difference)) << describe(difference);
        std::printf("%-32s %s\n", software[i].filename().c_str(), describe(difference).c_str());
    }
    fs::remove_all(software.front().parent_path());
    fs::remove_all(gl.front().parent_path());
}

TEST(ScreenWalkPictures, EveryStopDrawnWithOpenGlEsMatchesTheSoftwarePicture) {
    const std::string walk = readText(kWalkScript);
    const std::vector<fs::path> software = walkWith("software", walk);
    ASSERT_GE(software.size(), 20u);
    expectSamePictures(software, walkWith("gles", walk));
}

// A phone whose screen is not the design size: every picture of the lobby is scaled, the soft
// edges of its glows with it.
TEST(ScreenWalkPictures, TheLobbyOnA750x1334ScreenMatchesTheSoftwarePicture) {
    const std::string walk = "wait 4.1\nwait 1\nscreenshot SHOTS/lobby_750x1334.png\nquit\n";
    expectSamePictures(walkWith("software", walk, "750x1334"), walkWith("gles", walk, "750x1334"));
}

} // namespace
} // namespace gles_test
