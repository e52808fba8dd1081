/*
 * Builds the list of names and kinds that makes up the asset pack. The tables hold single images,
 * numbered image families, sounds and particle files; buildManifest expands the families through
 * formatFrame and joins the tables into one vector. assetManifest keeps that vector for the rest
 * of the program, and assetNames filters it by kind. Callers see the order of the tables and of
 * their rows, so moving a row moves its entry in the result.
 */
#include "tools/assetgen/asset_manifest.h"

#include <cstdio>

namespace assetgen {
namespace {

// A run of numbered files, with both ends included: {"MN_Loading_%d.png", 0, 4} stands for five
// names, MN_Loading_0.png to MN_Loading_4.png. The pattern is used as a printf format with one int
// argument, so it must hold one "%d" and no other conversion.
struct FrameFamily {
    const char* pattern; // one "%d"
    int first;
    int last;
};

// Images the screens load one by one.
constexpr const char* kSingleImages[] = {
    // table
    "Play_area_bg.png",
    "Play_area_Board.png",
    "Play_area_Number.png",
    "Upper_button_Rebet.png",
    "Play_area_Board_Bg.png",
    "Play_area_Board_2.png",
    "Play_area_Board_3.png",
    "Play_area_Board_4.png",
    "Chips_Popup_Back.png",
    "Coin_main_BG.png",
    "Play_area_Panel.png",
    "Play_area_RED.png",
    "Play_area_Black.png",
    "Play_Area_Win_popup.png",
    "Ad_Size.png",
    // roulette wheel
    "Spin_ani_1.png",
    "Spin_ani_2.png",
    "Spin_ball.png",
    "Play_Area_Rayes.png",
    // lobby
    "Level_bg.png",
    "Level_Title_Back.png",
    "Level_Title_Front.png",
    "Level_btn_Sound_On.png",
    "Level_btn_Sound_Off.png",
    "Level_btn_FaceBook.png",
    "Level_btn_intruction.png",
    "Level_btn_Statastics.png",
    "Level_Table_Back.png",
    "level_btn_Next_1.png",
    "level_btn_Pre_1.png",
    "Image_Player_Status.png",
    "Level_Btn_Back.png",
    "Level_Btn_Biggest_Win.png",
    "Level_Btn_Last_Win.png",
    "Level_Btn_Net_Worth.png",
    "Level_btn_Play.png",
    "Level_Spiner_Back.png",
    "Level_Spiner_Chips.png",
    "Level_Spiner_Front.png",
    "Level_Spiner_Panel.png",
    "Level_Video_Btn_back.png",
    "Level_Video_Btn_Chip.png",
    "Level_Video_Btn_Panel.png",
    "Level_btn_Home.png",
    // reward popups
    "BG_BLACK.png",
    "Video_popup_New.png",
    "Popup_POP.png",
    "Popup_Watch_Vidseo.png",
    "EarnCoin_close.png",
    "MN_Loading_bg.png",
    "EarnCoin_Coin1.png",
    "EarnCoin_Popup.png",
    "EarnCoin_Popup_Back.png",
    "EarnCoin_Light.png",
    "EarnCoin_Coin.png",
    "MN_coin_box.png",
    "MN_media1.png",
    "MN_media2.png",
    "EarnCoin_Time_Btn.png",
    "EarnCoin_Watch_Again.png",
    "EarnCoin_Reduce_Time.png",
    "MN_red.png",
    // daily wheel
    "Daily_Reword_Bg_2.png",
    "Daily_Reword_Ligh_Panel.png",
    "Daily_Reword_Text_main.png",
    "Daily_Reword_Spinner_Frame.png",
    "Daily_Reword_Spinner_Light_1.png",
    "Daily_Reword_Spinner_Light_2.png",
    "Daily_Reword_Spinner_Main.png",
    "Daily_Reword_Spinner_Arrow.png",
    "Daily_Reword_Spinner_Btn.png",
    "spin_wheel_spin_earrow.png",
    "Daily_Reword_Congress_1.png",
    "EarnCoin_Spin_Again.png",
    "EarnCoin_Get_Spin.png",
    "text_popup.png",
    // statistics
    "Statastic_BG.png",
    "Statastic_line.png",
    // instructions
    "Instructions_bg.png",
    "INstration_Btn_Privacy.png",
    "Level_btn_Next.png",
    "Level_btn_Pre.png",
    // splash and loading
    "SP_Bg.png",
    "SP_Loading_Back.png",
    "SP_Loading_Progress.png",
    // shared effects
    "hand_indigation.png",
    "particle_hint.png",
};

// Frame sequences and numbered families, every member listed.
constexpr FrameFamily kImageFamilies[] = {
    {"Play_area_Board_Ani_%d.png", 1, 8},
    {"Upper_button_%d.png", 1, 7},
    {"Upper_button_5_Ani_%d.png", 1, 7},
    {"Chips_Popup_Ani_%d.png", 1, 11},
    {"Coin_main_%d.png", 1, 12},
    {"Shadow_sprite_%d.png", 1, 15},
    {"Sping_display_%d.png", 1, 3},
    {"Level_Title_%d.png", 1, 14},
    {"Level_Table_Ani_%d.png", 1, 10},
    {"Level_Table_%d.png", 1, 5},
    {"Image_Player_Status_Ani_%d.png", 1, 16},
    {"Level_Btn_Ani_%d.png", 1, 9},
    {"Level_Spiner_Ani_%d.png", 1, 3},
    {"Level_Video_Btn_Ani_%d.png", 1, 2},
    {"MN_Loading_%d.png", 0, 4},
    {"Daily_Reword_Light_%d.png", 1, 2},
    {"Statastic_Text_%d.png", 1, 13},
    {"Statastic_Number_%d.png", 1, 15},
    {"Instructions_text_%d.png", 1, 10},
    {"Instructions_frame_%d.png", 1, 4},
    {"SP_Loading_%d.png", 1, 4},
};

// Names are matched as written, so the space in "tap button.mp3" is part of the file name.
constexpr const char* kSounds[] = {
    "bg_sound.mp3",  "chips.mp3",       "spin.mp3",       "spinend.mp3",
    "youwin.mp3",    "bottlesound.mp3", "tap button.mp3", "particle_sparkle.mp3",
    "particle1.mp3",
};

constexpr const char* kParticles[] = {
    "ToolCompleteParticle.plist",
    "ToolCompleteParticle1.plist",
    "successParticles.plist",
    "sparkel3.plist",
};

// Puts the frame number into the pattern, without padding: "Coin_main_%d.png" with 12 gives
// "Coin_main_12.png". snprintf cuts a result longer than 127 characters instead of writing past
// the buffer, so a very long pattern would give a shortened name and no error.
std::string formatFrame(const char* pattern, int frame) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, frame);
    return name;
}

// Appends images first, single ones before families, then sounds, particles, the level file and
// the font. Nothing looks for duplicates: a name listed both on its own and through a family would
// come out twice.
std::vector<AssetEntry> buildManifest() {
    std::vector<AssetEntry> entries;
    for (const char* name : kSingleImages) {
        entries.push_back({name, AssetKind::Image});
    }
    for (const FrameFamily& family : kImageFamilies) {
        // The bound is inclusive, so `last` is the number of the final file and not a count; a
        // family whose last is below its first adds nothing.
        for (int frame = family.first; frame <= family.last; ++frame) {
            entries.push_back({formatFrame(family.pattern, frame), AssetKind::Image});
        }
    }
    for (const char* name : kSounds) {
        entries.push_back({name, AssetKind::Sound});
    }
    for (const char* name : kParticles) {
        entries.push_back({name, AssetKind::Particle});
    }
    entries.push_back({"LevelInfo.plist", AssetKind::LevelFile});
    // The font's name comes from the header's constant, so this entry follows if that constant
    // changes.
    entries.push_back({kGameFontName, AssetKind::Font});
    return entries;
}

} // namespace

// The list is built on the first call and then shared, so later calls cost nothing and the
// reference stays valid until static objects are destroyed at exit. Initialisation of a local
// static is thread-safe in C++11 and later.
const std::vector<AssetEntry>& assetManifest() {
    static const std::vector<AssetEntry> manifest = buildManifest();
    return manifest;
}

// Copies the matching names on each call, so the caller owns the result and may change it without
// touching the shared manifest. A kind with no entries gives an empty vector.
std::vector<std::string> assetNames(AssetKind kind) {
    std::vector<std::string> names;
    for (const AssetEntry& entry : assetManifest()) {
        if (entry.kind == kind) {
            names.push_back(entry.name);
        }
    }
    return names;
}

} // namespace assetgen
