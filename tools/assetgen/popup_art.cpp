// The popups of the reward videos: the video offer, not enough chips, the loading panel and the
// reward-done popup with its buttons, shared by the lobby, the table and the daily wheel.
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

Canvas drawDimmer() {
    Canvas c(640, 1136);
    cairo_rectangle(c.cr(), 0, 0, 640, 1136);
    setColour(c.cr(), palette::kBlack.withAlpha(0.6));
    cairo_fill(c.cr());
    return c;
}

// A ribbon across the top of a popup with its title.
void titleRibbon(cairo_t* cr, double cx, double cy, double w, const char* title) {
    const double h = 58;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 - 22, cy - h / 2 + 8);
    cairo_line_to(cr, cx - w / 2, cy - h / 2 + 8);
    cairo_line_to(cr, cx - w / 2, cy + h / 2 + 8);
    cairo_line_to(cr, cx - w / 2 - 22, cy + h / 2 + 8);
    cairo_line_to(cr, cx - w / 2 - 10, cy + 8);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + w / 2 + 22, cy - h / 2 + 8);
    cairo_line_to(cr, cx + w / 2, cy - h / 2 + 8);
    cairo_line_to(cr, cx + w / 2, cy + h / 2 + 8);
    cairo_line_to(cr, cx + w / 2 + 22, cy + h / 2 + 8);
    cairo_line_to(cr, cx + w / 2 + 10, cy + 8);
    cairo_close_path(cr);
    setColour(cr, hex(0x8c1020));
    cairo_fill(cr);
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, 10);
    fillVertical(cr, cy - h / 2, cy + h / 2, hex(0xe8343c), hex(0xa8121c));
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, 10);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    TextStyle s;
    s.size = 30;
    s.outline = hex(0x5a0008);
    s.outlineWidth = 2;
    drawText(cr, title, cx, cy, fitted(cr, title, s, w - 30));
}

TextStyle bodyText(double size = 28) {
    TextStyle s;
    s.size = size;
    s.shadow = palette::kBlack.withAlpha(0.5);
    s.shadowOffset = 2;
    return s;
}

// The video offer: title and text above the WATCH button, close button on the top-right corner.
// The button's top edge stands 212 units below the panel's top: the text's descenders and shadow
// end well above it.
Canvas drawVideoOffer() {
    Canvas c(480, 360);
    cairo_t* cr = c.cr();
    panel(cr, 0, 18, 480, 342, 34, palette::kPurple);
    titleRibbon(cr, 240, 30, 300, "FREE CHIPS");
    videoIcon(cr, 240, 100, 52, hex(0x0f9bb8));
    drawText(cr, "Watch a short video\nand get free chips!", 240, 162, bodyText());
    return c;
}

// Not enough chips: the WATCH button sits on the right half, a pile of chips on the left.
Canvas drawNotEnoughChips() {
    Canvas c(500, 380);
    cairo_t* cr = c.cr();
    panel(cr, 0, 18, 500, 362, 34, palette::kPurple);
    titleRibbon(cr, 250, 30, 360, "NOT ENOUGH CHIPS");
    drawText(cr, "Your balance is too low.\nWatch a video for free chips!", 250, 118,
             fitted(cr, "Watch a video for free chips!", bodyText(26), 440));
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 130, 238 - i * 11);
        cairo_scale(cr, 1, 0.45);
        circlePath(cr, 0, 0, 42);
        cairo_restore(cr);
        setColour(cr, i % 2 == 0 ? palette::kRouletteRed : hex(0x1f5fd1));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, palette::kWhite);
        cairo_stroke(cr);
    }
    coin(cr, 170, 250, 22);
    return c;
}

// The extra-spin video popup: the game writes its offer 45 units above the centre.
Canvas drawTextPopup() {
    Canvas c(480, 360);
    cairo_t* cr = c.cr();
    panel(cr, 0, 18, 480, 342, 34, palette::kPurple);
    titleRibbon(cr, 240, 30, 300, "FREE SPIN");
    return c;
}

Canvas drawWatchButton() {
    Canvas c(220, 76);
    cairo_t* cr = c.cr();
    glossyRect(cr, 0, 0, 220, 76, 36, hex(0x1e9e3c));
    videoIcon(cr, 40, 35, 34, hex(0x0b5f75));
    TextStyle s;
    s.size = 22;
    s.outline = hex(0x0a3d14);
    s.outlineWidth = 1.5;
    drawText(cr, "WATCH\nVIDEO", 128, 35, s);
    return c;
}

Canvas drawCloseButton() {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    glossyCircle(cr, 32, 32, 32, hex(0xd32f2f));
    cairo_new_path(cr);
    cairo_move_to(cr, 21, 20);
    cairo_line_to(cr, 43, 42);
    cairo_move_to(cr, 43, 20);
    cairo_line_to(cr, 21, 42);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setColour(cr, palette::kWhite);
    cairo_stroke(cr);
    return c;
}

Canvas drawLoadingPlate() {
    Canvas c(220, 220);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, 216, 216, 36);
    fillVertical(cr, 0, 220, hex(0x3a1266, 0.95), hex(0x12052a, 0.95));
    roundedRectPath(cr, 2, 2, 216, 216, 36);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

// Frame 0 is the turning spinner; frames 1-4 write "Loading" with 0-3 dots.
Canvas drawLoadingFrame(int frame) {
    if (frame == 0) {
        Canvas c(110, 110);
        cairo_t* cr = c.cr();
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            cairo_new_path(cr);
            cairo_move_to(cr, 55 + 26 * std::cos(a), 55 + 26 * std::sin(a));
            cairo_line_to(cr, 55 + 46 * std::cos(a), 55 + 46 * std::sin(a));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 8);
            setColour(cr, palette::kGold.withAlpha(0.15 + 0.85 * i / 11.0));
            cairo_stroke(cr);
        }
        return c;
    }
    Canvas c(220, 44);
    TextStyle s = bodyText(28);
    s.fill = palette::kGold;
    drawTextFromLeft(c.cr(), "Loading" + std::string(std::size_t(frame - 1), '.'), 42, 22, s);
    return c;
}

Canvas drawCoin(int size) {
    Canvas c(size, size);
    coin(c.cr(), size / 2.0, size / 2.0, size / 2.0 - 1);
    return c;
}

Canvas drawRewardPanel() {
    Canvas c(520, 440);
    panel(c.cr(), 0, 0, 520, 440, 40, palette::kPurple);
    return c;
}

// The plate behind the reward panel, 60 units higher: a second frame round its top and sides
// that stays below the banner of the daily wheel's result.
Canvas drawRewardPanelBack() {
    Canvas c(560, 400);
    panel(c.cr(), 0, 0, 560, 400, 44, hex(0x2a0d52));
    return c;
}

Canvas drawLight() {
    Canvas c(300, 300);
    rays(c.cr(), 150, 150, 150, 16, hex(0xffe27a, 0.8));
    glow(c.cr(), 150, 150, 95, hex(0xfff6c0, 0.6));
    return c;
}

Canvas drawCoinBox() {
    Canvas c(200, 150);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 4, 4, 192, 142, 24);
    fillVertical(cr, 0, 150, palette::kGoldLight, palette::kGoldDark);
    roundedRectPath(cr, 14, 14, 172, 122, 16);
    fillVertical(cr, 14, 136, hex(0x15324a), hex(0x08141f));
    for (const auto& [x, y] :
         std::array<std::array<double, 2>, 4>{{{30, 30}, {170, 30}, {30, 120}, {170, 120}}}) {
        coin(cr, x, y, 11);
    }
    return c;
}

// The animated video icon: frame 2 lights up.
Canvas drawMedia(int frame) {
    Canvas c(80, 64);
    cairo_t* cr = c.cr();
    if (frame == 2) {
        glow(cr, 40, 32, 36, hex(0x7ff0ff, 0.6));
    }
    videoIcon(cr, 40, 32, 60, frame == 1 ? hex(0xd32f2f) : hex(0xff5252));
    return c;
}

Canvas drawTimePlate() {
    Canvas c(460, 66);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, 456, 62, 31);
    fillVertical(cr, 0, 66, hex(0x240a45), hex(0x0b0420));
    roundedRectPath(cr, 2, 2, 456, 62, 31);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

// A wide action button; `caption` on its upper half, an optional second line below.
Canvas drawActionButton(std::uint32_t colour, const char* caption, const char* second,
                        bool withVideoIcon) {
    Canvas c(300, 104);
    cairo_t* cr = c.cr();
    glossyRect(cr, 0, 0, 300, 104, 40, hex(colour));
    TextStyle s;
    s.size = 27;
    s.outline = palette::kBlack.withAlpha(0.5);
    s.outlineWidth = 1.8;
    const double captionY = second != nullptr || !withVideoIcon ? 36 : 48;
    if (withVideoIcon) {
        videoIcon(cr, 48, 48, 44, hex(0xd32f2f));
        drawText(cr, caption, 178, 48, fitted(cr, caption, s, 200));
        return c;
    }
    drawText(cr, caption, 165, captionY, fitted(cr, caption, s, 220));
    if (second != nullptr) {
        TextStyle t = s;
        t.size = 22;
        t.fill = hex(0xfff2a0);
        drawText(cr, second, 165, 72, t);
    }
    return c;
}

Canvas drawBadge() {
    Canvas c(44, 44);
    glossyCircle(c.cr(), 22, 22, 22, hex(0xe53935));
    return c;
}

} // namespace

void addPopupImages(ImageBook& book) {
    book.add("BG_BLACK.png", drawDimmer);
    book.add("Video_popup_New.png", drawVideoOffer);
    book.add("Popup_POP.png", drawNotEnoughChips);
    book.add("text_popup.png", drawTextPopup);
    book.add("Popup_Watch_Vidseo.png", drawWatchButton);
    book.add("EarnCoin_close.png", drawCloseButton);
    book.add("MN_Loading_bg.png", drawLoadingPlate);
    book.addFrames("MN_Loading_%d.png", 0, 4, drawLoadingFrame);
    book.add("EarnCoin_Coin1.png", [] { return drawCoin(48); });
    book.add("EarnCoin_Coin.png", [] { return drawCoin(110); });
    book.add("EarnCoin_Popup.png", drawRewardPanel);
    book.add("EarnCoin_Popup_Back.png", drawRewardPanelBack);
    book.add("EarnCoin_Light.png", drawLight);
    book.add("MN_coin_box.png", drawCoinBox);
    book.addFrames("MN_media%d.png", 1, 2, drawMedia);
    book.add("EarnCoin_Time_Btn.png", drawTimePlate);
    // the game writes "Get %d Coins" at 28 % of the height and puts a video icon on the left
    book.add("EarnCoin_Watch_Again.png",
             [] { return drawActionButton(0x1e9e3c, "WATCH AGAIN", nullptr, false); });
    book.add("EarnCoin_Reduce_Time.png",
             [] { return drawActionButton(0xe0791a, "REDUCE TIME", "- 1 HOUR", false); });
    book.add("EarnCoin_Spin_Again.png",
             [] { return drawActionButton(0x8a35c9, "SPIN AGAIN", nullptr, true); });
    book.add("EarnCoin_Get_Spin.png",
             [] { return drawActionButton(0x2066d6, "GET A SPIN", nullptr, true); });
    book.add("MN_red.png", drawBadge);
}

} // namespace assetgen
