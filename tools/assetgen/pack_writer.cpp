/*
 * Fills the pack folder one asset kind at a time, with the manifest's assetNames deciding which
 * files are written. One PackSummary travels through all steps, counting files and holding the
 * failure message. A step that fails returns false, which ends the run and leaves the files
 * already written in place.
 */
#include "tools/assetgen/pack_writer.h"

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/game_font.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/level_file.h"
#include "tools/assetgen/particle_files.h"
#include "tools/assetgen/sound_encoders.h"

#include <set>
#include <system_error>

namespace assetgen {
namespace {

bool writeImages(const std::filesystem::path& folder, PackSummary& summary) {
    const ImageBook book = completeImageBook();
    const std::vector<std::string> wanted = assetNames(AssetKind::Image);
    const std::set<std::string> wantedSet(wanted.begin(), wanted.end());
    // Runs before anything is drawn, and catches recipes without a manifest entry; the loop below
    // catches the reverse, manifest entries without a recipe.
    for (const std::string& name : book.names()) {
        if (wantedSet.count(name) == 0) {
            summary.problem = "a recipe draws an image the pack does not list: " + name;
            return false;
        }
    }
    ContactSheet sheet;
    for (const std::string& name : wanted) {
        const ImageBook::Recipe* recipe = book.find(name);
        if (recipe == nullptr) {
            summary.problem = "no recipe for " + name;
            return false;
        }
        const Canvas image = (*recipe)();
        if (!image.writePng(folder / name)) {
            summary.problem = "cannot write " + name;
            return false;
        }
        sheet.add(name, image);
        ++summary.files;
    }
    // The sheet is not a manifest file, so it does not raise summary.files.
    if (!sheet.render().writePng(folder / kContactSheetName)) {
        summary.problem = "cannot write the contact sheet";
        return false;
    }
    return true;
}

// The writer is called with the asset name and its full target path, and returns false on failure.
template <typename Writer>
bool writeEach(AssetKind kind, Writer writer, const std::filesystem::path& folder,
               PackSummary& summary) {
    for (const std::string& name : assetNames(kind)) {
        if (!writer(name, folder / name)) {
            summary.problem = "cannot write " + name;
            return false;
        }
        ++summary.files;
    }
    return true;
}

} // namespace

PackSummary writePack(const std::filesystem::path& folder, const std::filesystem::path& gameFont) {
    PackSummary summary;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        summary.problem = "cannot create " + folder.string();
        return summary;
    }
    // The short-circuiting && stops at the first failing kind, so no later step can overwrite its
    // message.
    if (writeImages(folder, summary) &&
        writeEach(AssetKind::Sound, writeSoundFile, folder, summary) &&
        writeEach(AssetKind::Particle, writeParticleFile, folder, summary) &&
        writeEach(AssetKind::LevelFile, writeLevelFile, folder, summary)) {
        // Adapts copyFontFile to the writer signature. The name is ignored: each font entry
        // receives a copy of the same source file.
        const auto copyFont = [&gameFont](const std::string&, const std::filesystem::path& target) {
            return copyFontFile(gameFont, target);
        };
        // The result can be dropped because writeEach has already recorded a failure in summary.
        writeEach(AssetKind::Font, copyFont, folder, summary);
    }
    return summary;
}

} // namespace assetgen
