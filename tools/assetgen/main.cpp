// roulette_assetgen --font FILE FOLDER: draws and synthesises the game's asset pack into FOLDER;
//     FILE is the game's font, drawn with in the pictures and shipped unmodified in the pack.
// roulette_assetgen --mockups PACK OUT: review pictures of the screens from a written pack.
#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/mockups.h"
#include "tools/assetgen/pack_writer.h"
#include "tools/assetgen/typeface.h"

#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

int generate(const std::filesystem::path& font, const char* folder) {
    const auto start = std::chrono::steady_clock::now();
    const assetgen::PackSummary summary = assetgen::writePack(folder, font);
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

// Runs `work` with the captions drawn in the typeface of `font`.
template <typename Work> int withTypeface(const std::filesystem::path& font, Work work) {
    std::unique_ptr<assetgen::Typeface> typeface = assetgen::Typeface::load(font);
    if (!typeface) {
        std::fprintf(stderr, "assetgen: cannot open the font \"%s\"\n", font.c_str());
        return 1;
    }
    assetgen::setCaptionTypeface(typeface.get());
    const int status = work();
    assetgen::setCaptionTypeface(nullptr);
    return status;
}

// The mockups draw with the font the pack ships; a pack written without one falls back to the
// system's caption font.
std::filesystem::path mockupFont(const std::filesystem::path& pack) {
    std::error_code error;
    const std::filesystem::path shipped = pack / assetgen::kGameFontName;
    return std::filesystem::is_regular_file(shipped, error) ? shipped : assetgen::captionFontFile();
}

int run(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--font") {
        const std::filesystem::path font = argv[2];
        return withTypeface(font, [&] { return generate(font, argv[3]); });
    }
    if (argc == 4 && std::string(argv[1]) == "--mockups") {
        return withTypeface(mockupFont(argv[2]), [&] { return mockups(argv[2], argv[3]); });
    }
    std::fprintf(stderr, "usage: roulette_assetgen --font FILE FOLDER | --mockups PACK OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    cairo_debug_reset_static_data(); // lets the leak checker see a clean exit
    return status;
}
