/*
 * Builds sample layouts of the game's screens and turns a layout into the boxes its items cover.
 * Each screen function fills a Screen with items, taking positions from layout constants or from
 * literals, and hands the finished list out through done(). A child refers to its parent by index
 * in that list, so a parent has to be added first; layoutBoxes relies on this to resolve a whole
 * screen in one forward pass. List order also serves as stacking order, which is why shared
 * backgrounds go in before the popups and buttons that lie over them. Texts such as balances and
 * timers are fixed samples.
 */
#include "tools/assetgen/screen_layouts.h"

#include "layout/lobby_layout.h"
#include "layout/table_layout.h"
#include "stats/statistics_layout_data.h"
#include "table/bet_spots_data.h"
#include "table/recent_numbers.h"
#include "table/wheel_pockets_data.h"

#include <array>
#include <string>

namespace assetgen {
namespace {

// Collects the items of one screen. The adding methods return an index rather than a reference
// because a later push_back may move the items in memory, while an index stays valid as nothing is
// removed or reordered.
class Screen {
public:
    // A panY other than 0 shifts the visible part of the design: 560 shows y from 560 to 1696.
    explicit Screen(std::string name, double panY = 0) {
        layout_.name = std::move(name);
        layout_.panY = panY;
    }

    // Leaves the anchor at its default of 0.5, 0.5, so x and y are the centre of the image.
    int image(const std::string& name, double x, double y, double scale = 1.0) {
        LayoutItem item;
        item.image = name;
        item.x = x;
        item.y = y;
        item.scale = scale;
        return push(item);
    }
    // ax and ay are fractions of the image's size from its left and bottom edges. With 0.5 and 0
    // the point is the middle of the bottom edge; with 0.5 and 1 it is the middle of the top edge
    // and the image hangs below it.
    int anchored(const std::string& name, double x, double y, double ax, double ay,
                 double scale = 1.0) {
        LayoutItem item;
        item.image = name;
        item.x = x;
        item.y = y;
        item.anchorX = ax;
        item.anchorY = ay;
        item.scale = scale;
        return push(item);
    }
    // Adds a plain image first and then marks it by index, so a touch target has the same geometry
    // as an image with the same arguments.
    int button(const std::string& name, double x, double y, double scale = 1.0) {
        const int index = image(name, x, y, scale);
        layout_.items[index].button = true;
        return index;
    }
    // x and y count from the lower left corner of the parent's image, in that image's own pixels,
    // whatever the parent's anchor is. The parent's scale applies to the offset and to the child's
    // size, so `scale` is relative to it. `parent` must be an index returned earlier by this same
    // Screen.
    int child(int parent, const std::string& name, double x, double y, double scale = 1.0,
              bool isButton = false) {
        const int index = image(name, x, y, scale);
        layout_.items[index].parent = parent;
        layout_.items[index].button = isButton;
        return index;
    }
    // A label; `parent` < 0 places it on the screen, else in the parent's image space.
    void label(const std::string& text, double x, double y, double size, int parent = -1,
               bool dark = false) {
        // The image name stays empty, and layoutBoxes takes that as the sign to skip the size
        // lookup.
        LayoutItem item;
        item.darkText = dark;
        item.text = text;
        item.textSize = size;
        item.x = x;
        item.y = y;
        item.parent = parent;
        push(item);
    }

    // Moves the layout out, so this has to be the last call on a Screen.
    ScreenLayout done() { return std::move(layout_); }

private:
    int push(const LayoutItem& item) {
        layout_.items.push_back(item);
        // The new item is the last one, so its index is the size less one. Parent links depend on
        // this value.
        return int(layout_.items.size()) - 1;
    }
    ScreenLayout layout_;
};

// Shared by the three table screens. It has to run first so that the background and the board lie
// beneath the rest.
void tableBase(Screen& s) {
    s.anchored("Play_area_bg.png", 320, 0, 0.5, 0);
    s.anchored("Play_area_Board.png", 320, 185, 0.5, 0);
}

ScreenLayout tableScreen() {
    Screen s("table");
    tableBase(s);
    namespace tl = table_layout;
    s.anchored("Play_area_Number.png", tl::kNumberStripPosition.x, tl::kNumberStripPosition.y, 0.5,
               0);
    // Looks up a bet spot by its index, so the highlight and the chips below follow the table data
    // when a spot moves.
    const auto spot = [](int i) { return game::bet_spots::spotPoint(i); };
    s.anchored("Shadow_sprite_15.png", spot(23).x, spot(23).y, 0.5, 0); // dragging over 23
    for (const auto glow : tl::kHudGlowPositions) {
        s.image("Play_area_Board_Bg.png", glow.x, glow.y);
        s.image("Play_area_Board_Ani_1.png", glow.x, glow.y);
    }
    // the HUD boxes, each with its counter centred below the box
    const std::array<const char*, 3> values = {"2000", "0", "0"};
    for (std::size_t i = 0; i < tl::kHudBoxes.size(); ++i) {
        const auto [image, at] = tl::kHudBoxes[i];
        s.image(image, at.x, at.y);
        // y grows upwards, so subtracting moves the counter down from the box's centre.
        s.label(values[i], at.x, at.y - 17 - tl::kHudCounterDrop, 25);
    }
    // Index 4 is the fifth upper button. Its glow goes in before the loop adds the buttons, which
    // keeps it beneath them.
    const auto spin = tl::kUpperButtons[4].position;
    s.image("Upper_button_5_Ani_1.png", spin.x, spin.y);
    for (const auto& button : tl::kUpperButtons) {
        s.button("Upper_button_" + std::to_string(button.number) + ".png", button.position.x,
                 button.position.y);
    }
    // chips lying on the layout: a straight bet, a split and the red box
    for (const auto& [chip, at] :
         std::array<std::array<int, 2>, 4>{{{3, 17}, {1, 118}, {5, 39}, {4, 70}}}) {
        // The anchor of 0.05 in height puts the point just above the chip's lower edge, so nearly
        // the whole chip rises from the spot. The scale of 0.7 shrinks it about that same point.
        s.anchored("Coin_main_" + std::to_string(chip) + ".png", spot(at).x,
                   spot(at).y + game::bet_spots::chipDy(at), 0.5, 0.05, 0.7);
    }
    // The index is kept because the glow and the chip buttons are placed in the panel's image
    // space and move along with it.
    const int panel = s.anchored("Chips_Popup_Back.png", tl::kChipPanelPosition.x,
                                 tl::kChipPanelPosition.y, 0.05, 0); // shown open
    s.child(panel, "Chips_Popup_Ani_1.png", tl::kChipPanelGlowPosition.x,
            tl::kChipPanelGlowPosition.y);
    const auto& sockets = tl::kChipButtonPositions;
    for (std::size_t k = 0; k < sockets.size(); ++k) {
        // Sockets count from 0 but the chip images from 1, so socket 0 holds Coin_main_1.png. The
        // final true makes each chip a touch target.
        s.child(panel, "Coin_main_" + std::to_string(k + 1) + ".png", sockets[k].x, sockets[k].y,
                0.8, true);
    }
    s.button("Coin_main_BG.png", tl::kChipTogglePosition.x, tl::kChipTogglePosition.y);
    s.image("Coin_main_1.png", tl::kChipTogglePosition.x, tl::kChipTogglePosition.y);
    s.image("Play_area_Panel.png", tl::kRecentPanelPosition.x, tl::kRecentPanelPosition.y);
    // Sample results, the first one at the top. 37 stands for the double zero, which is why the
    // label below turns it into "00" while 0 stays "0".
    const std::array<int, 6> recent = {32, 15, 0, 37, 19, 4};
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const int p = recent[i];
        // Each row lies one step lower than the row before: the third entry, at index 2, is two
        // steps below kRecentTopY.
        const double y = kRecentTopY - kRecentStep * static_cast<double>(i);
        s.image(game::bet_spots::isRed(p) ? "Play_area_RED.png" : "Play_area_Black.png", kRecentX,
                y);
        s.label(p == 37 ? "00" : std::to_string(p), kRecentX, y, 35);
    }
    return s.done();
}

ScreenLayout tableWheelScreen() {
    // The pan of 560 brings the wheel's part of the design into view. The rays and the display at
    // y 1533 would lie above the visible range, which ends at 1136 without a pan.
    Screen s("table_wheel", 560);
    tableBase(s);
    s.anchored("Play_area_Number.png", 319, 272, 0.5, 0);
    const int base =
        s.image("Spin_ani_1.png", table_layout::kWheelCentre.x, table_layout::kWheelCentre.y);
    s.child(base, "Spin_ani_2.png", 259, 256);
    // This index and the "17" on the display are separate literals, so showing another number
    // means changing both.
    const auto marker = game::wheel_pockets::pocketPoints[17];
    s.child(base, "Spin_ball.png", marker.x, marker.y);
    s.image("Spin_ball.png", 536, 1401);
    s.image("Play_Area_Rayes.png", 322 + 170, 1403 + 130, 0.6);
    const int display = s.image("Sping_display_2.png", 322 + 170, 1403 + 130, 0.6);
    // The offset is in the display's unscaled pixels. At its scale of 0.6, the point 93, 100 ends
    // up 55.8 to the right of and 60 above the display's lower left corner.
    s.label("17", 100 - 7, 100, 100, display);
    return s.done();
}

ScreenLayout winPopupScreen() {
    Screen s("table_result_popup");
    tableBase(s);
    s.anchored("Play_area_Number.png", 319, 272, 0.5, 0);
    // The three lines of text are placed in the popup's image space, at heights 215, 150 and 95,
    // so they follow the popup when its position constant changes.
    const int popup = s.image("Play_Area_Win_popup.png", table_layout::kResultPopupPosition.x,
                              table_layout::kResultPopupPosition.y);
    s.label("You Win", 220, 150 + 65, 60, popup);
    s.label("Bet :- 100", 220, 150, 35, popup);
    s.label("Win :- 3600", 220, 150 - 55, 35, popup);
    return s.done();
}

// The complete lobby, also used as the backdrop of the popups that open over it. Those screens
// call it first and then cover it with BG_BLACK.png, so a change here shows up in all of them.
void lobbyBase(Screen& s) {
    namespace ll = lobby_layout;
    // 568 is half of the 1136 design units a screen shows, so the background is centred in height.
    s.image("Level_bg.png", 320, 568);
    const int title = s.image("Level_Title_1.png", ll::kTitle.x, ll::kTitle.y);
    s.child(title, "Level_Title_Back.png", ll::kTitleRings.x, ll::kTitleRings.y);
    s.child(title, "Level_Title_Front.png", ll::kTitleRings.x, ll::kTitleRings.y);
    s.button("Level_btn_Sound_On.png", ll::kSoundButtonX, ll::kTopRowY);
    s.button("Level_btn_FaceBook.png", ll::kSocialButtonX, ll::kTopRowY);
    s.button("Level_btn_intruction.png", ll::kInstructionsButtonX + ll::kInstructionsButtonNudge,
             ll::kTopRowY);
    s.button("Level_btn_Statastics.png", ll::kStatisticsButtonX + ll::kStatisticsButtonNudge,
             ll::kTopRowY);
    s.image("Level_Table_Ani_1.png", ll::kCarouselGlow.x, ll::kCarouselGlow.y);
    s.image("Level_Table_Back.png", ll::kCarouselGlow.x, ll::kCarouselGlow.y);
    s.image("Level_Table_1.png", ll::kCarouselTable.x, ll::kCarouselTable.y);
    s.button("level_btn_Next_1.png", ll::kNextButton.x, ll::kNextButton.y);
    s.button("level_btn_Pre_1.png", ll::kPrevButton.x, ll::kPrevButton.y);
    const int status = s.image("Image_Player_Status_Ani_1.png", ll::kAvatar.x, ll::kAvatar.y);
    s.child(status, "Image_Player_Status.png", 320, 85);
    // captions, numbers and the kTotal tables share one index per column. Reordering one of them
    // alone would put a value under the wrong caption.
    const std::array<const char*, 3> captions = {
        "Level_Btn_Biggest_Win.png", "Level_Btn_Last_Win.png", "Level_Btn_Net_Worth.png"};
    const std::array<const char*, 3> numbers = {"3600", "3600", "5300"};
    for (std::size_t i = 0; i < 3; ++i) {
        s.image("Level_Btn_Back.png", ll::kTotalPlateX[i], ll::kTotalPlateY);
        s.image(captions[i], ll::kTotalCaptionX[i], ll::kTotalCaptionY);
        s.image("Level_Btn_Ani_1.png", ll::kTotalGlowX[i], ll::kTotalPlateY);
        s.label(numbers[i], ll::kTotalNumbers[i].x, ll::kTotalNumbers[i].y, 30);
    }
    s.button("Level_btn_Play.png", ll::kPlayButton.x, ll::kPlayButton.y);
    s.image("Level_Spiner_Back.png", ll::kWheelButtonBack.x, ll::kWheelButtonBack.y);
    s.image("Level_Spiner_Chips.png", ll::kWheelButtonChips.x, ll::kWheelButtonChips.y);
    // Of the pieces that make up the wheel button, only the front one is a touch target. Marking
    // the back or the chips as well would give overlapping targets at one place.
    const int front =
        s.button("Level_Spiner_Front.png", ll::kWheelButtonFront.x, ll::kWheelButtonFront.y);
    s.child(front, "Level_Spiner_Ani_1.png", 48, 48);
    s.image("Level_Spiner_Panel.png", ll::kWheelButtonPanel.x, ll::kWheelButtonPanel.y);
    s.label("00:42:17", ll::kWheelButtonPanel.x, ll::kWheelButtonPanel.y, 25);
    s.image("Level_Video_Btn_back.png", ll::kVideoButton.x, ll::kVideoButton.y);
    s.image("Level_Video_Btn_Chip.png", ll::kVideoButton.x, ll::kVideoButton.y);
    // The same holds here: three images share one centre and only the last added is the touch
    // target.
    s.button("Level_Video_Btn_Ani_1.png", ll::kVideoButton.x, ll::kVideoButton.y);
    s.image("Level_Video_Btn_Panel.png", ll::kVideoButtonPanel.x, ll::kVideoButtonPanel.y);
    s.label("+ 200", ll::kVideoButtonPanel.x, ll::kVideoButtonPanel.y, 25);
    s.image("MN_red.png", 106, 200, 0.7);
    s.label("7", 106, 200, 25);
}

ScreenLayout lobbyScreen() {
    Screen s("lobby");
    lobbyBase(s);
    return s.done();
}

ScreenLayout videoOfferScreen() {
    Screen s("video_offer_popup");
    lobbyBase(s);
    s.image("BG_BLACK.png", 320, 568);
    s.image("Video_popup_New.png", 320, 568);
    s.button("EarnCoin_close.png", 543, 732);
    s.button("Popup_Watch_Vidseo.png", 320, 498);
    return s.done();
}

ScreenLayout notEnoughChipsScreen() {
    Screen s("not_enough_chips_popup");
    lobbyBase(s);
    s.image("BG_BLACK.png", 320, 568);
    s.image("Popup_POP.png", 320, 568);
    s.button("EarnCoin_close.png", 549, 738);
    s.button("Popup_Watch_Vidseo.png", 444, 550);
    return s.done();
}

ScreenLayout loadingPanelScreen() {
    Screen s("loading_panel");
    lobbyBase(s);
    s.image("BG_BLACK.png", 320, 568);
    const int plate = s.image("MN_Loading_bg.png", 320, 568);
    s.child(plate, "MN_Loading_0.png", 110, 110);
    s.image("MN_Loading_3.png", 320, 430);
    return s.done();
}

// The part the two reward popups have in common. It starts with the dimming image, so it must come
// after lobbyBase and before the popup's own items.
void rewardHeader(Screen& s) {
    s.image("BG_BLACK.png", 320, 568);
    s.image("EarnCoin_Coin1.png", 230, 850);
    s.label("2200", 340, 848, 48);
    s.image("EarnCoin_Popup_Back.png", 315, 628);
    s.image("EarnCoin_Popup.png", 320, 568);
}

ScreenLayout rewardDoneScreen() {
    Screen s("reward_done_popup");
    lobbyBase(s);
    rewardHeader(s);
    s.image("EarnCoin_Light.png", 484, 627, 0.8); // over the panel, behind the coin
    s.image("EarnCoin_Coin.png", 484, 627);
    s.label("200 COINS\nRewarded", 250, 640, 55);
    const int watch = s.button("EarnCoin_Watch_Again.png", 320, 430);
    // The offsets are worked out for a button image of 300 by 104 pixels: 0.55 and 0.28 of it give
    // the point 165, 29.12, and the badge below sits 18 in from the top right corner, at 282, 86.
    // These are literals, so they need changing if the artwork is resized.
    s.label("Get 200 Coins", 0.55 * 300, 0.28 * 104, 28, watch);
    s.child(watch, "MN_red.png", 300 - 18, 104 - 18);
    s.label("6", 300 - 18, 104 - 18, 30, watch);
    s.child(watch, "MN_media1.png", 20, 60);
    s.button("EarnCoin_close.png", 587, 754);
    return s.done();
}

ScreenLayout rewardWaitingScreen() {
    Screen s("reward_waiting_popup");
    lobbyBase(s);
    rewardHeader(s);
    const int box = s.image("MN_coin_box.png", 320, 670);
    s.child(box, "MN_media2.png", 100, 75);
    s.image("EarnCoin_Time_Btn.png", 320, 550);
    s.label("Next Video : 02:59:59", 320, 550, 40);
    const int reduce = s.button("EarnCoin_Reduce_Time.png", 320, 430);
    s.child(reduce, "MN_media1.png", 20, 90, 0.5);
    s.button("EarnCoin_close.png", 587, 754);
    return s.done();
}

// The light panel, its title and the spin hint have no fixed place on the daily wheel's screen;
// these are the places the artwork is drawn for.
void dailyWheelBase(Screen& s) {
    s.image("Daily_Reword_Bg_2.png", 320, 568);
    s.image("Daily_Reword_Ligh_Panel.png", 320, 1030);
    s.image("Daily_Reword_Light_1.png", 320, 1030);
    s.image("Daily_Reword_Text_main.png", 320, 1030);
    s.image("Daily_Reword_Spinner_Frame.png", 320, 568);
    s.image("Daily_Reword_Spinner_Light_1.png", 320, 568);
    s.image("Daily_Reword_Spinner_Main.png", 320, 525);
    // The point lies three quarters of the way up the arrow, so a quarter of its height is above y
    // 850 and the rest reaches down.
    s.anchored("Daily_Reword_Spinner_Arrow.png", 321.999298, 849.996521, 0.5, 0.75);
}

ScreenLayout dailyWheelScreen() {
    Screen s("daily_wheel");
    dailyWheelBase(s);
    // Has the same centre as the spinner image in dailyWheelBase, so the two have to move
    // together.
    s.button("Daily_Reword_Spinner_Btn.png", 320, 525);
    s.button("spin_wheel_spin_earrow.png", 470, 525);
    s.button("Level_btn_Home.png", 320, 150);
    return s.done();
}

ScreenLayout dailyResultScreen() {
    Screen s("daily_wheel_result");
    dailyWheelBase(s);
    s.image("BG_BLACK.png", 320, 568);
    s.image("Daily_Reword_Congress_1.png", 320, 885);
    s.image("EarnCoin_Popup_Back.png", 320, 568);
    s.image("EarnCoin_Popup.png", 320, 568);
    s.image("EarnCoin_Light.png", 320, 705, 0.8);
    s.image("EarnCoin_Coin.png", 320, 705);
    s.label("YOU WON ! \n200 \nCoins", 320, 565, 40);
    s.image("EarnCoin_Time_Btn.png", 320, 250);
    s.label("Next Spin 00:59:59", 320, 250, 40);
    const int again = s.button("EarnCoin_Spin_Again.png", 320, 430);
    // Here the badge is 13 in from the corner of a 300 by 104 image, at 287, 91. Its number is a
    // child of the button and not of the badge, so both use the same offset.
    s.child(again, "MN_red.png", 300 - 13, 104 - 13);
    s.label("7", 300 - 13, 104 - 13, 36, again);
    s.button("EarnCoin_close.png", 587, 754); // placed as on the reward popup
    return s.done();
}

ScreenLayout extraSpinVideoScreen() {
    Screen s("extra_spin_video_popup");
    dailyWheelBase(s);
    s.image("BG_BLACK.png", 320, 568);
    s.image("text_popup.png", 320, 568);
    s.label("Watch Rewarded Ads \n    And Get 1 Spin Free.", 320, 568 + 45, 33);
    // Both buttons stand where videoOfferScreen has them, so a change to one popup's places
    // usually belongs in the other too.
    s.button("EarnCoin_close.png", 543, 732);
    s.button("Popup_Watch_Vidseo.png", 320, 498);
    return s.done();
}

ScreenLayout statisticsScreen() {
    namespace sl = game::statistics_layout;
    Screen s("statistics");
    s.image("Statastic_BG.png", 320, 568);
    s.image("Statastic_Text_1.png", 320, 1091);
    const int summary =
        s.image("Statastic_line.png", sl::kSummaryPanelPosition.x, sl::kSummaryPanelPosition.y);
    // Needs at least as many samples as there are summary counters, because the loop below runs
    // over the counters and reads this array by the same index.
    const std::array<const char*, 9> values = {"128", "52410", "61300", "31", "27",
                                               "30",  "28",    "0",     "9"};
    for (std::size_t i = 0; i < sl::summaryCounters.size(); ++i) {
        const auto p = sl::summaryCounters[i].position;
        s.label(values[i], p.x, p.y, 25, summary);
    }
    const int numbers =
        s.image("Statastic_Number_1.png", sl::kNumbersPanelPosition.x, sl::kNumbersPanelPosition.y);
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
        const auto p = sl::numberSlotPositions[slot];
        // Gives varied but repeatable sample counts: slots 0 to 3 show 0, 7, 1 and 8, and the
        // pattern starts again after 13 slots. The last argument selects black text.
        s.label(std::to_string((slot * 7) % 13), p.x, p.y, 25, numbers, true);
    }
    s.button("Level_btn_Home.png", 68, 1092);
    return s.done();
}

ScreenLayout instructionsScreen() {
    Screen s("instructions");
    s.image("Instructions_bg.png", 320, 568);
    s.button("INstration_Btn_Privacy.png", 534, 1085);
    s.image("Instructions_text_1.png", 320, 983);
    s.image("Instructions_frame_1.png", 305, 551);
    s.button("Level_btn_Next.png", 563, 163, 0.8);
    s.button("Level_btn_Pre.png", 73, 163, 0.8);
    s.button("Level_btn_Home.png", 68, 1084);
    return s.done();
}

ScreenLayout splashScreen() {
    Screen s("splash");
    s.image("SP_Bg.png", 320, 568);
    s.image("SP_Loading_1.png", 345, 484);
    s.image("SP_Loading_Back.png", 320, 250);
    s.image("SP_Loading_Progress.png", 320, 250);
    // With its top edge anchored at y 0, the image lies wholly below the visible part of the
    // screen.
    s.anchored("Ad_Size.png", 320, 0, 0.5, 1.0);
    return s.done();
}

} // namespace

// Builds the whole list anew on each call. A new screen function has to be added here to be
// included.
std::vector<ScreenLayout> screenLayouts() {
    return {tableScreen(),        tableWheelScreen(),   winPopupScreen(),
            lobbyScreen(),        videoOfferScreen(),   notEnoughChipsScreen(),
            loadingPanelScreen(), rewardDoneScreen(),   rewardWaitingScreen(),
            dailyWheelScreen(),   dailyResultScreen(),  extraSpinVideoScreen(),
            statisticsScreen(),   instructionsScreen(), splashScreen()};
}

// Walks the items once and keeps one box per item, labels included, so that item.parent can index
// the boxes directly. Boxes stay in design coordinates: panY is not subtracted.
std::vector<ScreenBox> layoutBoxes(const ScreenLayout& screen, const ImageSizeLookup& sizeOf) {
    std::vector<ScreenBox> boxes;
    for (const LayoutItem& item : screen.items) {
        double originX = 0;
        double originY = 0;
        double parentScale = 1;
        if (item.parent >= 0) {
            // The parent's box must already be there, so a parent index has to be lower than the
            // item's own. The reference is dropped before push_back below, which may move the
            // boxes.
            const ScreenBox& parent = boxes[std::size_t(item.parent)];
            originX = parent.left;
            originY = parent.bottom;
            parentScale = parent.scale;
        }
        ScreenBox box;
        // Scales multiply down the chain: a child at 0.5 in a parent at 0.6 gets 0.3, and its own
        // children start from that.
        box.scale = item.scale * parentScale;
        // Suppose the display at 492, 1533 with scale 0.6 has an image of 200 by 200. Its box is
        // 120 wide from left 432 and bottom 1473, so a label at 93, 100 inside it lands at 487.8,
        // 1533.
        const double x = originX + item.x * parentScale;
        const double y = originY + item.y * parentScale;
        if (!item.image.empty()) {
            const auto [w, h] = sizeOf(item.image);
            box.width = w * box.scale;
            box.height = h * box.scale;
        }
        // A label has no width or height, so its anchor drops out and the box is the point itself.
        box.left = x - item.anchorX * box.width;
        box.bottom = y - item.anchorY * box.height;
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace assetgen
