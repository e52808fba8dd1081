// roulette_assetgen FOLDER: draws and synthesises the game's asset pack into FOLDER.
// roulette_assetgen --mockups PACK OUT: review pictures of the screens from a written pack.
#include "tools/assetgen/mockups.h"
#include "tools/assetgen/pack_writer.h"
#include "tools/assetgen/typeface.h"

#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

int generate(const char* folder) {
    const auto start = std::chrono::steady_clock::now();
    const assetgen::PackSummary summary = assetgen::writePack(folder);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!summary.problem.empty()) {
        std::fprintf(stderr, "assetgen: %s\n", summary.problem.c_str());
        return 1;
    }
    std::printf("assetgen: %d files in %s (%.1f s)\n", summary.files, folder, took.count());
    return 0;
}

int mockups(const char* pack, const char* out) {
    const std::string problem = assetgen::renderMockups(pack, out);
    if (!problem.empty()) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

int run(int argc, char** argv) {
    const std::filesystem::path fontFile = assetgen::captionFontFile();
    std::unique_ptr<assetgen::Typeface> typeface = assetgen::Typeface::load(fontFile);
    if (!typeface) {
        std::fprintf(stderr, "assetgen: no caption font (Comfortaa Bold or DejaVu Sans Bold)\n");
        return 1;
    }
    assetgen::setCaptionTypeface(typeface.get());
    int status = 2;
    if (argc == 2) {
        status = generate(argv[1]);
    } else if (argc == 4 && std::string(argv[1]) == "--mockups") {
        status = mockups(argv[2], argv[3]);
    } else {
        std::fprintf(stderr, "usage: roulette_assetgen FOLDER | --mockups PACK OUT\n");
    }
    assetgen::setCaptionTypeface(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    cairo_debug_reset_static_data(); // lets the leak checker see a clean exit
    return status;
}
