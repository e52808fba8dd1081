// The pack holds every file the game loads, each a well-formed file of its kind.
#include "engine/system/plist.h"
#include "tests/assets/pack_images.h"
#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/pack_writer.h"

#include <ft2build.h>
#include FT_FONT_FORMATS_H
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

using assetgen::AssetKind;
using assetgen::assetManifest;
using assetgen::assetNames;

std::vector<std::uint8_t> readBytes(const std::string& name) {
    // A file that cannot be opened reads as an empty vector, so callers have to notice that
    // through their own checks.
    std::ifstream in(packFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWith(const std::string& name, const std::string& tail) {
    // The length test must come first: for a shorter name the subtraction would wrap around and
    // compare would throw.
    return name.size() >= tail.size() &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(PackContents, ManifestNamesAreUniqueAndCoverTheFamilies) {
    std::set<std::string> seen;
    for (const auto& entry : assetManifest()) {
        // The insertion reports false for a name already in the set, which exposes a duplicate
        // that the set itself would hide.
        EXPECT_TRUE(seen.insert(entry.name).second) << "listed twice: " << entry.name;
    }
    // frame sequences are listed with all their frames
    for (const char* name :
         {"Coin_main_12.png", "Shadow_sprite_15.png", "Image_Player_Status_Ani_16.png",
          "Level_Title_14.png", "MN_Loading_0.png", "MN_Loading_4.png", "Statastic_Number_15.png",
          "Chips_Popup_Ani_11.png", "Upper_button_5_Ani_7.png", "Upper_button_6.png"}) {
        EXPECT_EQ(seen.count(name), 1u) << name;
    }
    // These are exact counts, so adding or removing a sound or particle file in the manifest means
    // changing them too.
    EXPECT_EQ(assetNames(AssetKind::Sound).size(), 9u);
    EXPECT_EQ(assetNames(AssetKind::Particle).size(), 4u);
    EXPECT_EQ(assetNames(AssetKind::LevelFile), std::vector<std::string>{"LevelInfo.plist"});
    EXPECT_EQ(assetNames(AssetKind::Font), std::vector<std::string>{"ARLRDBD.ttf"});
}

TEST(PackContents, EveryListedFileIsInThePackAndNotEmpty) {
    for (const auto& entry : assetManifest()) {
        // With an error code the call does not throw, so one missing file is reported and the loop
        // goes on. The size returned on error is the largest possible value, so the emptiness
        // check then stays silent.
        std::error_code error;
        const auto size = std::filesystem::file_size(packFolder() / entry.name, error);
        EXPECT_FALSE(error) << "missing: " << entry.name;
        EXPECT_GT(size, 0u) << entry.name;
    }
    EXPECT_TRUE(std::filesystem::exists(packFolder() / assetgen::kContactSheetName));
}

// FreeType, as the game's text measurer and renderers use it, on one font file.
class FontFace {
public:
    explicit FontFace(const std::filesystem::path& file) {
        // The face is opened only if the library started. When either step fails, the face stays
        // null, and that is how a caller learns of it.
        if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file.c_str(), 0, &face_) != 0)
            face_ = nullptr;
    }
    ~FontFace() {
        // The face has to go first: closing the library also destroys its faces, and releasing one
        // afterwards would touch freed memory.
        if (face_ != nullptr)
            FT_Done_Face(face_);
        if (library_ != nullptr)
            FT_Done_FreeType(library_);
    }
    // A copy would hold the same two handles and release them a second time.
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    FT_Face get() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

TEST(PackContents, TheGameFontIsARoundedBoldTrueTypeFontThatFreeTypeOpens) {
    const FontFace font(packFolder() / "ARLRDBD.ttf");
    // Borrowed from the wrapper, so it is valid only while the wrapper lives.
    FT_Face face = font.get();
    ASSERT_NE(face, nullptr) << "FreeType cannot open the shipped font";
    EXPECT_STREQ(FT_Get_Font_Format(face), "TrueType");
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    EXPECT_STREQ(face->family_name, "Comfortaa");
    EXPECT_TRUE(face->style_flags & FT_STYLE_FLAG_BOLD);
    // every character the game's labels show
    for (const char c : std::string("0123456789:+-,. !abcdefghijklmnopqrstuvwxyz"
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        // Index 0 is the font's missing-glyph box, so any other index means the character is
        // really mapped.
        EXPECT_NE(FT_Get_Char_Index(face, static_cast<unsigned char>(c)), 0u) << c;
    }
    // A width of 0 means the same as the height. The size must be set before a glyph can be loaded
    // and rendered.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 30), 0);
    ASSERT_EQ(FT_Load_Char(face, 'W', FT_LOAD_RENDER), 0);
    // A mapped character could still have an empty outline; a W more than 10 pixels wide at size
    // 30 shows that something was drawn.
    EXPECT_GT(face->glyph->bitmap.width, 10u);
}

TEST(PackContents, TheGameFontIsShippedUnmodified) {
    std::ifstream in(ROULETTE_GAME_FONT, std::ios::binary);
    // Without this stop, an absent source would read as empty and would equal an absent or empty
    // pack file.
    ASSERT_TRUE(in) << ROULETTE_GAME_FONT;
    const std::vector<std::uint8_t> source{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    EXPECT_EQ(readBytes("ARLRDBD.ttf"), source);
}

// Decodes the whole file with libpng, independently of the drawing library.
TEST(PackContents, EveryImageIsACompletePng) {
    for (const std::string& name : assetNames(AssetKind::Image)) {
        // The simplified libpng interface requires a zeroed structure with its version set before
        // the first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_file(&image, (packFolder() / name).c_str()), 0)
            << name << ": " << image.message;
        // The format must be chosen between the two read calls, because both the buffer size and
        // the conversion follow from it: 100 x 50 pixels in RGBA need 20000 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        // Only this call decodes the pixel rows, so a file cut off after an intact header fails
        // here. A stride of 0 means rows packed without gaps.
        EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0)
            << name << ": " << image.message;
        EXPECT_GT(image.width, 0u);
        EXPECT_GT(image.height, 0u);
        png_image_free(&image);
    }
}

TEST(PackContents, NoImageIsEntirelyTransparent) {
    for (const std::string& name : assetNames(AssetKind::Image)) {
        Surface image = loadImage(name);
        ASSERT_NE(image, nullptr) << name;
        int opaque = 0;
        // Looks at every second row and column, and stops after the first row with a hit. Alpha
        // must exceed 32, so a faint haze does not count as a picture.
        for (int y = 0; y < heightOf(image.get()) && opaque == 0; y += 2) {
            for (int x = 0; x < widthOf(image.get()); x += 2) {
                opaque += pixelAt(image.get(), x, y).a > 32 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 0) << name;
    }
}

// The rate and channel mode come from the first frame. If the walk breaks off, the frames counted
// so far remain but tiled stays false.
struct Mp3Stream {
    int frames = 0;
    int sampleRate = 0;
    bool mono = false;
    bool tiled = false; // the frames fill the file exactly
    // Each MPEG-1 Layer III frame carries 1152 samples, so 100 frames at 44100 Hz last about 2.61
    // s. Without a valid frame the result is 0 instead of a division by zero.
    double seconds() const { return sampleRate > 0 ? frames * 1152.0 / sampleRate : 0; }
};

// Walks MPEG-1 Layer III frame headers from the first byte to the last.
Mp3Stream walkMp3(const std::vector<std::uint8_t>& bytes) {
    // In kbit/s by header index. The zeros at both ends mark the free-format and forbidden values,
    // which the walk rejects because no frame length can be computed from them.
    static constexpr int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Stream stream;
    std::size_t at = 0;
    // One to three stray bytes at the end finish the loop without reaching the exact size, so the
    // stream does not count as tiled.
    while (at + 4 <= bytes.size()) {
        // The header is big-endian. For bytes FF FB 90 C0 the sync, version and layer tests pass,
        // the bitrate index is 9 (128), the rate index 0 (44100), and the mode 3 (mono).
        const std::uint32_t h = std::uint32_t(bytes[at]) << 24 |
                                std::uint32_t(bytes[at + 1]) << 16 |
                                std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
        const bool sync = (h >> 21) == 0x7ff;
        const bool mpeg1 = ((h >> 19) & 3) == 3;
        const bool layer3 = ((h >> 17) & 3) == 1;
        const int bitrate = kBitrates[(h >> 12) & 15];
        const int rate = kRates[(h >> 10) & 3];
        if (!sync || !mpeg1 || !layer3 || bitrate == 0 || rate == 0) {
            return stream;
        }
        if (stream.frames == 0) {
            stream.sampleRate = rate;
            stream.mono = ((h >> 6) & 3) == 3;
        } else if (rate != stream.sampleRate) {
            return stream;
        }
        // The length includes the header and rounds down: 128 kbit/s at 44100 Hz gives 417 bytes,
        // or 418 with the padding bit. It is never zero for accepted values, so the walk always
        // advances.
        at += std::size_t(144000 * bitrate / rate + ((h >> 9) & 1));
        ++stream.frames;
    }
    // A last frame that is cut short carries the position past the end, so equality fails there
    // too.
    stream.tiled = at == bytes.size();
    return stream;
}

TEST(PackContents, EverySoundIsEncodedAsItsNameSays) {
    for (const std::string& name : assetNames(AssetKind::Sound)) {
        const std::vector<std::uint8_t> bytes = readBytes(name);
        if (endsWith(name, ".wav")) {
            // This is the size of a plain PCM header, and it also keeps the two tag reads below
            // within the data.
            ASSERT_GE(bytes.size(), 44u) << name;
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << name;
            EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE") << name;
            continue;
        }
        ASSERT_TRUE(endsWith(name, ".mp3")) << name;
        const Mp3Stream stream = walkMp3(bytes);
        EXPECT_TRUE(stream.tiled) << name << ": not a clean run of MP3 frames";
        // This also catches an empty file, which counts as tiled because the walk starts and ends
        // at 0, but leaves the rate at 0.
        EXPECT_EQ(stream.sampleRate, 44100) << name;
        EXPECT_TRUE(stream.mono) << name;
    }
}

TEST(PackContents, EffectsAreShortAndTheMusicIsALoopOfSomeSeconds) {
    for (const std::string& name : assetNames(AssetKind::Sound)) {
        // Only frames before the first break are counted, so a damaged file appears shorter. At
        // 44100 Hz the 4.5 s limit allows 172 frames.
        const double seconds = walkMp3(readBytes(name)).seconds();
        if (name == "bg_sound.mp3") {
            EXPECT_GE(seconds, 6.0) << name;
            EXPECT_LE(seconds, 30.0) << name;
        } else {
            EXPECT_GE(seconds, 0.05) << name;
            EXPECT_LE(seconds, 4.5) << name; // "spin.mp3" must end before "spinend.mp3" at 4 s
        }
    }
}

TEST(PackContents, ParticleDescriptionsAreShortBurstsInTheEngineFormat) {
    // The keys that must hold a number. The texture name and the blend flag have other types and
    // are handled apart, and a key outside these three groups is reported, which catches
    // misspellings.
    const std::set<std::string> realKeys = {"maxParticles",
                                            "duration",
                                            "emissionRate",
                                            "particleLifespan",
                                            "particleLifespanVariance",
                                            "angle",
                                            "angleVariance",
                                            "speed",
                                            "speedVariance",
                                            "gravityx",
                                            "gravityy",
                                            "sourcePositionVariancex",
                                            "sourcePositionVariancey",
                                            "startParticleSize",
                                            "startParticleSizeVariance",
                                            "finishParticleSize",
                                            "finishParticleSizeVariance",
                                            "startColorRed",
                                            "startColorGreen",
                                            "startColorBlue",
                                            "startColorAlpha",
                                            "startColorVarianceRed",
                                            "startColorVarianceGreen",
                                            "startColorVarianceBlue",
                                            "startColorVarianceAlpha",
                                            "finishColorRed",
                                            "finishColorGreen",
                                            "finishColorBlue",
                                            "finishColorAlpha",
                                            "rotationStart",
                                            "rotationStartVariance",
                                            "rotationEnd",
                                            "rotationEndVariance"};
    const auto images = assetNames(AssetKind::Image);
    const std::set<std::string> imageSet(images.begin(), images.end());
    for (const std::string& name : assetNames(AssetKind::Particle)) {
        const auto plist = engine::loadPlist(packFolder() / name);
        ASSERT_TRUE(plist.has_value()) << name;
        ASSERT_TRUE(plist->isDictionary()) << name;
        const auto& dict = std::get<engine::PlistDictionary>(plist->storage());
        for (const auto& [key, value] : dict) {
            if (key == "textureFileName") {
                ASSERT_TRUE(value.isString()) << name;
                const std::string texture = value.asString();
                // An empty name is accepted; any other must be an image listed in the manifest, so
                // a texture cannot be used without being listed there.
                EXPECT_TRUE(texture.empty() || imageSet.count(texture) == 1) << name;
            } else if (key == "blendAdditive") {
                // The value must be stored as a boolean; a number such as 1 does not pass.
                EXPECT_TRUE(std::holds_alternative<bool>(value.storage())) << name;
            } else {
                EXPECT_EQ(realKeys.count(key), 1u) << name << ": unknown key " << key;
                EXPECT_TRUE(value.isNumber()) << name << ": " << key;
            }
        }
        const double duration = plist->find("duration")->asReal();
        EXPECT_GT(duration, 0.0) << name << " must stop emitting by itself";
        EXPECT_LE(duration, 1.0) << name;
        // Together with the limit on the duration this ends a burst within about 3.5 s, leaving
        // the lifespan variance aside.
        EXPECT_LE(plist->find("particleLifespan")->asReal(), 2.5) << name;
        EXPECT_GE(plist->find("maxParticles")->asInt(), 20) << name;
        EXPECT_EQ(plist->find("finishColorAlpha")->asReal(), 0.0) << name << " fades out";
    }
}

} // namespace
} // namespace asset_checks
