#include "tools/assetgen/screen_layouts.h"

#include "layout/banner_backdrop.h"
#include "layout/lobby_layout.h"
#include "layout/reward_popup_layout.h"
#include "layout/table_layout.h"
#include "screens/instructions_layout.h"
#include "screens/loading_look_layout.h"
#include "stats/statistics_layout_data.h"
#include "table/bet_spots_data.h"
#include "table/recent_numbers.h"
#include "table/wheel_pockets_data.h"
#include "wheel/daily_coin_layout.h"

#include <array>
#include <string>

namespace assetgen {
namespace {

using engine::Vec2;

engine::Size imageSize(const ImageSizeLookup& sizeOf, const std::string& image) {
    const auto [width, height] = sizeOf(image);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A position the game works out from the size of one image.
SizedPosition fromSizeOf(std::string image, Vec2 (*position)(engine::Size)) {
    return [image = std::move(image), position](const ImageSizeLookup& sizeOf) {
        return position(imageSize(sizeOf, image));
    };
}

class Screen {
public:
    explicit Screen(std::string name, double panY = 0) {
        layout_.name = std::move(name);
        layout_.panY = panY;
    }

    int image(const std::string& name, Vec2 at, double scale = 1.0) {
        return image(name, at.x, at.y, scale);
    }
    int image(const std::string& name, double x, double y, double scale = 1.0) {
        LayoutItem item;
        item.image = name;
        item.x = x;
        item.y = y;
        item.scale = scale;
        return push(item);
    }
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
    int button(const std::string& name, Vec2 at, double scale = 1.0) {
        return button(name, at.x, at.y, scale);
    }
    int button(const std::string& name, double x, double y, double scale = 1.0) {
        const int index = image(name, x, y, scale);
        layout_.items[index].button = true;
        return index;
    }
    int child(int parent, const std::string& name, Vec2 at, double scale = 1.0) {
        return child(parent, name, at.x, at.y, scale);
    }
    // An image placed where the game puts it from an image's size.
    int sized(int parent, const std::string& name, SizedPosition at, double scale = 1.0) {
        const int index = child(parent, name, 0, 0, scale);
        layout_.items[index].sizedPosition = std::move(at);
        return index;
    }
    int child(int parent, const std::string& name, double x, double y, double scale = 1.0,
              bool isButton = false) {
        const int index = image(name, x, y, scale);
        layout_.items[index].parent = parent;
        layout_.items[index].button = isButton;
        return index;
    }
    // A label; `parent` < 0 places it on the screen, else in the parent's image space.
    void label(const std::string& text, Vec2 at, double size, int parent = -1) {
        label(text, at.x, at.y, size, parent);
    }
    void sizedLabel(const std::string& text, SizedPosition at, double size, int parent) {
        label(text, 0, 0, size, parent);
        layout_.items.back().sizedPosition = std::move(at);
    }
    void label(const std::string& text, double x, double y, double size, int parent = -1,
               bool dark = false) {
        LayoutItem item;
        item.darkText = dark;
        item.text = text;
        item.textSize = size;
        item.x = x;
        item.y = y;
        item.parent = parent;
        push(item);
    }

    ScreenLayout done() { return std::move(layout_); }

private:
    int push(const LayoutItem& item) {
        layout_.items.push_back(item);
        return int(layout_.items.size()) - 1;
    }
    ScreenLayout layout_;
};

void tableBase(Screen& s) {
    namespace tl = table_layout;
    s.anchored("Play_area_bg.png", tl::kBackgroundPosition.x, tl::kBackgroundPosition.y, 0.5, 0);
    s.anchored("Play_area_Board.png", tl::kBoardPosition.x, tl::kBoardPosition.y, 0.5, 0);
}

ScreenLayout tableScreen() {
    Screen s("table");
    tableBase(s);
    namespace tl = table_layout;
    s.anchored("Play_area_Number.png", tl::kNumberStripPosition.x, tl::kNumberStripPosition.y, 0.5,
               0);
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
        s.label(values[i], at.x, at.y - 17 - tl::kHudCounterDrop, 25);
    }
    const auto spin = tl::kUpperButtons[4].position;
    s.image("Upper_button_5_Ani_1.png", spin.x, spin.y);
    for (const auto& button : tl::kUpperButtons) {
        s.button("Upper_button_" + std::to_string(button.number) + ".png", button.position.x,
                 button.position.y);
    }
    // chips lying on the layout: a straight bet, a split and the red box
    for (const auto& [chip, at] :
         std::array<std::array<int, 2>, 4>{{{3, 17}, {1, 118}, {5, 39}, {4, 70}}}) {
        s.anchored("Coin_main_" + std::to_string(chip) + ".png", spot(at).x,
                   spot(at).y + game::bet_spots::chipDy(at), 0.5, 0.05, 0.7);
    }
    const int panel = s.anchored("Chips_Popup_Back.png", tl::kChipPanelPosition.x,
                                 tl::kChipPanelPosition.y, 0.05, 0); // shown open
    s.child(panel, "Chips_Popup_Ani_1.png", tl::kChipPanelGlowPosition.x,
            tl::kChipPanelGlowPosition.y);
    const auto& sockets = tl::kChipButtonPositions;
    for (std::size_t k = 0; k < sockets.size(); ++k) {
        s.child(panel, "Coin_main_" + std::to_string(k + 1) + ".png", sockets[k].x, sockets[k].y,
                0.8, true);
    }
    s.button("Coin_main_BG.png", tl::kChipTogglePosition.x, tl::kChipTogglePosition.y);
    s.image("Coin_main_1.png", tl::kChipTogglePosition.x, tl::kChipTogglePosition.y);
    s.image("Play_area_Panel.png", tl::kRecentPanelPosition.x, tl::kRecentPanelPosition.y);
    const std::array<int, 6> recent = {32, 15, 0, 37, 19, 4};
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const int p = recent[i];
        const double y = kRecentTopY - kRecentStep * static_cast<double>(i);
        s.image(game::bet_spots::isRed(p) ? "Play_area_RED.png" : "Play_area_Black.png", kRecentX,
                y);
        s.label(p == 37 ? "00" : std::to_string(p), kRecentX, y, 35);
    }
    return s.done();
}

ScreenLayout tableWheelScreen() {
    namespace tl = table_layout;
    Screen s("table_wheel", 560);
    tableBase(s);
    s.anchored("Play_area_Number.png", tl::kNumberStripPosition.x, tl::kNumberStripPosition.y, 0.5,
               0);
    const int base = s.image("Spin_ani_1.png", tl::kWheelCentre);
    s.sized(base, "Spin_ani_2.png", fromSizeOf("Spin_ani_1.png", imageCentre));
    const auto marker = game::wheel_pockets::pocketPoints[17];
    s.child(base, "Spin_ball.png", marker.x, marker.y);
    s.image("Spin_ball.png", 536, 1401); // a ball in its run, on no fixed place
    // The result display, its rays behind it at its centre, and its number.
    s.image("Play_Area_Rayes.png", tl::kResultDisplayPosition);
    const int display = s.image("Sping_display_2.png", tl::kResultDisplayPosition);
    s.sizedLabel("17", fromSizeOf("Sping_display_2.png", tl::resultNumberPosition), 100, display);
    return s.done();
}

ScreenLayout winPopupScreen() {
    namespace tl = table_layout;
    Screen s("table_result_popup");
    tableBase(s);
    s.anchored("Play_area_Number.png", tl::kNumberStripPosition.x, tl::kNumberStripPosition.y, 0.5,
               0);
    const int popup = s.image("Play_Area_Win_popup.png", tl::kResultPopupPosition);
    const auto line = [](Vec2 offset) -> SizedPosition {
        return [offset](const ImageSizeLookup& sizeOf) {
            return imageCentre(imageSize(sizeOf, "Play_Area_Win_popup.png")) + offset;
        };
    };
    s.sizedLabel("You Win", line(tl::kResultTitleOffset), 60, popup);
    s.sizedLabel("Bet :- 100", line({0, 0}), 35, popup);
    s.sizedLabel("Win :- 3600", line(tl::kResultWinOffset), 35, popup);
    return s.done();
}

void lobbyBase(Screen& s) {
    namespace ll = lobby_layout;
    s.image("Level_bg.png", 320, 568); // the centre of the view, which is the design here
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
    s.sized(status, "Image_Player_Status.png",
            fromSizeOf("Image_Player_Status_Ani_1.png", imageCentre));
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
    const int front =
        s.button("Level_Spiner_Front.png", ll::kWheelButtonFront.x, ll::kWheelButtonFront.y);
    s.sized(front, "Level_Spiner_Ani_1.png", fromSizeOf("Level_Spiner_Front.png", imageCentre));
    s.image("Level_Spiner_Panel.png", ll::kWheelButtonPanel.x, ll::kWheelButtonPanel.y);
    s.label("00:42:17", ll::kWheelButtonPanel.x, ll::kWheelButtonPanel.y, 25);
    s.image("Level_Video_Btn_back.png", ll::kVideoButton.x, ll::kVideoButton.y);
    s.image("Level_Video_Btn_Chip.png", ll::kVideoButton.x, ll::kVideoButton.y);
    s.button("Level_Video_Btn_Ani_1.png", ll::kVideoButton.x, ll::kVideoButton.y);
    const int panel = s.image("Level_Video_Btn_Panel.png", ll::kVideoButtonPanel);
    s.sizedLabel(
        "+ 200",
        [](const ImageSizeLookup& sizeOf) {
            return ll::videoTextPosition(imageSize(sizeOf, "Level_Video_Btn_Panel.png"),
                                         imageSize(sizeOf, "MN_red.png"));
        },
        25, panel);
    const int badge = s.sized(panel, "MN_red.png",
                              fromSizeOf("Level_Video_Btn_Panel.png", ll::videoBadgePosition),
                              ll::kVideoBadgeScale);
    s.sizedLabel("7", fromSizeOf("MN_red.png", imageCentre), 25, badge);
}

ScreenLayout lobbyScreen() {
    Screen s("lobby");
    lobbyBase(s);
    return s.done();
}

// The dark backdrop at the design's centre, as every reward popup and the loading panel have it.
void popupBackdrop(Screen& s) {
    s.image("BG_BLACK.png", reward_popup_layout::kPopupCentre);
}

ScreenLayout offerScreen(const char* name, const char* panel, Vec2 close, Vec2 watch) {
    Screen s(name);
    lobbyBase(s);
    popupBackdrop(s);
    s.image(panel, reward_popup_layout::kPopupCentre);
    s.button("EarnCoin_close.png", close);
    s.button("Popup_Watch_Vidseo.png", watch);
    return s.done();
}

ScreenLayout videoOfferScreen() {
    namespace rl = reward_popup_layout;
    return offerScreen("video_offer_popup", "Video_popup_New.png", rl::kVideoOfferClose,
                       rl::kVideoOfferWatch);
}

ScreenLayout notEnoughChipsScreen() {
    namespace rl = reward_popup_layout;
    return offerScreen("not_enough_chips_popup", "Popup_POP.png", rl::kNotEnoughChipsClose,
                       rl::kNotEnoughChipsWatch);
}

ScreenLayout loadingPanelScreen() {
    namespace rl = reward_popup_layout;
    Screen s("loading_panel");
    lobbyBase(s);
    popupBackdrop(s);
    const int plate = s.image("MN_Loading_bg.png", rl::kPopupCentre);
    s.sized(plate, "MN_Loading_0.png", fromSizeOf("MN_Loading_bg.png", imageCentre));
    s.sized(-1, "MN_Loading_3.png", fromSizeOf("MN_Loading_bg.png", rl::loadingFramesPosition));
    return s.done();
}

// The panel's back plate, behind it, placed on the screen where the panel's own space puts it.
Vec2 panelBackOnScreen(const ImageSizeLookup& sizeOf) {
    namespace rl = reward_popup_layout;
    const engine::Size panel = imageSize(sizeOf, "EarnCoin_Popup.png");
    return rl::kPopupCentre - imageCentre(panel) + rl::panelBackPosition(panel);
}

void rewardHeader(Screen& s) {
    namespace rl = reward_popup_layout;
    popupBackdrop(s);
    s.image("EarnCoin_Coin1.png", rl::kHeaderCoin);
    s.label("2200", 340, 848, 48); // centred here; the game draws it from x = 300
    s.sized(-1, "EarnCoin_Popup_Back.png", panelBackOnScreen);
    s.image("EarnCoin_Popup.png", rl::kPopupCentre);
}

ScreenLayout rewardDoneScreen() {
    namespace rl = reward_popup_layout;
    Screen s("reward_done_popup");
    lobbyBase(s);
    rewardHeader(s);
    // Over the panel, behind the coin.
    s.image("EarnCoin_Light.png", rl::kRewardCoinWithAllowance, rl::kRewardLightScale);
    s.image("EarnCoin_Coin.png", rl::kRewardCoinWithAllowance);
    s.label("200 COINS\nRewarded", rl::kCaptionWithAllowance, 55);
    const int watch = s.button("EarnCoin_Watch_Again.png", rl::kWatchAgainButton);
    s.sizedLabel("Get 200 Coins",
                 fromSizeOf("EarnCoin_Watch_Again.png", rl::watchAgainCaptionPosition), 28, watch);
    const SizedPosition badge = fromSizeOf("EarnCoin_Watch_Again.png", rl::watchAgainBadgePosition);
    s.sized(watch, "MN_red.png", badge);
    s.sizedLabel("6", badge, rl::kWatchAgainBadgeTextSize, watch);
    s.child(watch, "MN_media1.png", rl::kWatchAgainIcon);
    s.button("EarnCoin_close.png", rl::kCloseButton);
    return s.done();
}

ScreenLayout rewardWaitingScreen() {
    namespace rl = reward_popup_layout;
    Screen s("reward_waiting_popup");
    lobbyBase(s);
    rewardHeader(s);
    const int box = s.image("MN_coin_box.png", rl::kCoinBox);
    s.sized(box, "MN_media2.png", fromSizeOf("MN_coin_box.png", imageCentre));
    s.image("EarnCoin_Time_Btn.png", rl::kTimeButton);
    s.label("Next Video : 02:59:59", rl::kTimeButton, 40); // at the time button's centre
    const int reduce = s.button("EarnCoin_Reduce_Time.png", rl::kReduceTimeButton);
    s.child(reduce, "MN_media1.png", rl::kReduceTimeIcon, rl::kReduceTimeIconScale);
    s.button("EarnCoin_close.png", rl::kCloseButton);
    return s.done();
}

void dailyWheelBase(Screen& s) {
    namespace dl = game::daily_wheel::layout;
    s.image("Daily_Reword_Bg_2.png", dl::kScreenCentre);
    s.image("Daily_Reword_Ligh_Panel.png", dl::kLightPanel);
    s.image("Daily_Reword_Light_1.png", dl::kLightPanel);
    s.image("Daily_Reword_Text_main.png", dl::kLightPanel);
    s.image("Daily_Reword_Spinner_Frame.png", dl::kSpinnerFrame);
    s.image("Daily_Reword_Spinner_Light_1.png", dl::kSpinnerFrame);
    s.image("Daily_Reword_Spinner_Main.png", dl::kWheel);
    s.anchored("Daily_Reword_Spinner_Arrow.png", dl::kPointer.x, dl::kPointer.y,
               dl::kPointerAnchor.x, dl::kPointerAnchor.y);
}

ScreenLayout dailyWheelScreen() {
    namespace dl = game::daily_wheel::layout;
    Screen s("daily_wheel");
    dailyWheelBase(s);
    s.button("Daily_Reword_Spinner_Btn.png", dl::kWheel);
    s.button("spin_wheel_spin_earrow.png", dl::kSpinHint);
    s.button("Level_btn_Home.png", dl::kHomeButton);
    return s.done();
}

ScreenLayout dailyResultScreen() {
    namespace dl = game::daily_wheel::layout;
    Screen s("daily_wheel_result");
    dailyWheelBase(s);
    s.image("BG_BLACK.png", dl::kScreenCentre);
    s.image("Daily_Reword_Congress_1.png", dl::kCongratulations);
    s.image("EarnCoin_Popup_Back.png", dl::kPopupBack);
    s.image("EarnCoin_Popup.png", dl::kPopupPanel);
    s.image("EarnCoin_Light.png", dl::kPrize, dl::kPrizeGlowScale);
    s.image("EarnCoin_Coin.png", dl::kPrize);
    s.label("YOU WON ! \n200 \nCoins", dl::kWonLabel, dl::kWonTextSize);
    s.image("EarnCoin_Time_Btn.png", dl::kTimerPlate);
    s.label("Next Spin 00:59:59", dl::kTimerPlate, 40); // at the plate's centre
    const int again = s.button("EarnCoin_Spin_Again.png", dl::kExtraSpinButton);
    const SizedPosition badge = [](const ImageSizeLookup& sizeOf) {
        const engine::Size button = imageSize(sizeOf, "EarnCoin_Spin_Again.png");
        return Vec2{button.width - dl::kBadgeInset.x, button.height - dl::kBadgeInset.y};
    };
    s.sized(again, "MN_red.png", badge);
    s.sizedLabel("7", badge, 36, again);
    s.button("EarnCoin_close.png", dl::kResultClose);
    return s.done();
}

ScreenLayout extraSpinVideoScreen() {
    namespace dl = game::daily_wheel::layout;
    Screen s("extra_spin_video_popup");
    dailyWheelBase(s);
    s.image("BG_BLACK.png", dl::kScreenCentre);
    s.image("text_popup.png", dl::kVideoPanel);
    s.label("Watch Rewarded Ads \n    And Get 1 Spin Free.", dl::kVideoPanel.x,
            dl::kVideoPanel.y + dl::kVideoTextAbovePanel, 33);
    s.button("EarnCoin_close.png", dl::kVideoClose);
    s.button("Popup_Watch_Vidseo.png", dl::kVideoWatch);
    return s.done();
}

ScreenLayout statisticsScreen() {
    namespace sl = game::statistics_layout;
    Screen s("statistics");
    s.image("Statastic_BG.png", sl::kBackgroundPosition);
    s.image("Statastic_Text_1.png", sl::kTitlePosition);
    const int summary =
        s.image("Statastic_line.png", sl::kSummaryPanelPosition.x, sl::kSummaryPanelPosition.y);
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
        s.label(std::to_string((slot * 7) % 13), p.x, p.y, 25, numbers, true);
    }
    s.button("Level_btn_Home.png", sl::kHomeButtonPosition);
    return s.done();
}

ScreenLayout instructionsScreen() {
    namespace il = instructions_layout;
    Screen s("instructions");
    s.image("Instructions_bg.png", il::kBackground);
    s.button("INstration_Btn_Privacy.png", il::kPrivacyButton);
    s.image("Instructions_text_1.png", il::kTitle);
    s.image("Instructions_frame_1.png", il::kPage);
    s.button("Level_btn_Next.png", il::kNextButton, il::kPageButtonScale);
    s.button("Level_btn_Pre.png", il::kPreviousButton, il::kPageButtonScale);
    s.button("Level_btn_Home.png", il::kHomeButton);
    return s.done();
}

ScreenLayout splashScreen() {
    namespace ll = loading_look_layout;
    Screen s("splash");
    s.image("SP_Bg.png", ll::kBackground);
    s.image("SP_Loading_1.png", ll::kSpinner);
    s.image("SP_Loading_Back.png", ll::kProgressBar);
    s.image("SP_Loading_Progress.png", ll::kProgressBar);
    s.anchored("Ad_Size.png", kBannerBackdropPosition.x, kBannerBackdropPosition.y,
               kBannerBackdropAnchor.x, kBannerBackdropAnchor.y);
    return s.done();
}

} // namespace

std::vector<ScreenLayout> screenLayouts() {
    return {tableScreen(),        tableWheelScreen(),   winPopupScreen(),
            lobbyScreen(),        videoOfferScreen(),   notEnoughChipsScreen(),
            loadingPanelScreen(), rewardDoneScreen(),   rewardWaitingScreen(),
            dailyWheelScreen(),   dailyResultScreen(),  extraSpinVideoScreen(),
            statisticsScreen(),   instructionsScreen(), splashScreen()};
}

std::vector<ScreenBox> layoutBoxes(const ScreenLayout& screen, const ImageSizeLookup& sizeOf) {
    std::vector<ScreenBox> boxes;
    for (const LayoutItem& item : screen.items) {
        double originX = 0;
        double originY = 0;
        double parentScale = 1;
        if (item.parent >= 0) {
            const ScreenBox& parent = boxes[std::size_t(item.parent)];
            originX = parent.left;
            originY = parent.bottom;
            parentScale = parent.scale;
        }
        ScreenBox box;
        box.scale = item.scale * parentScale;
        double itemX = item.x;
        double itemY = item.y;
        if (item.sizedPosition) {
            const Vec2 at = item.sizedPosition(sizeOf);
            itemX = at.x;
            itemY = at.y;
        }
        const double x = originX + itemX * parentScale;
        const double y = originY + itemY * parentScale;
        if (!item.image.empty()) {
            const auto [w, h] = sizeOf(item.image);
            box.width = w * box.scale;
            box.height = h * box.scale;
        }
        box.left = x - item.anchorX * box.width;
        box.bottom = y - item.anchorY * box.height;
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace assetgen
