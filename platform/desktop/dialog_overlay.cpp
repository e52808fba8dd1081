/*
 * Lays out, draws and answers a modal dialog whose measures all derive from one unit, taken from
 * the picture's width. The wrapped message sets the panel's height, and the buttons are placed
 * from the panel's bottom edge. Drawing and hit-testing both recompute the same boxes, so what is
 * seen is what can be tapped. A tap in a box and the back key end in the same press, which closes
 * the dialog; later input is ignored.
 */
#include "platform/desktop/dialog_overlay.h"

#include <algorithm>
#include <sstream>

#include "platform/desktop/overlay_canvas.h"

namespace desktop {
namespace {

constexpr SDL_Color kDim{0, 0, 0, 160};
constexpr SDL_Color kPanel{245, 245, 245, 255};
constexpr SDL_Color kTitle{20, 20, 20, 255};
constexpr SDL_Color kMessage{60, 60, 60, 255};
constexpr SDL_Color kButton{0, 120, 90, 255};
constexpr SDL_Color kButtonText{255, 255, 255, 255};
constexpr std::size_t kCharsPerLine = 26;

SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

int unitOf(PixelSize picture) {
    return std::max(8, picture.width / 20);
}

} // namespace

// Any whitespace separates words, so line breaks in the text are not kept, and empty text gives no
// lines. With a limit of 7, "one two three" becomes "one two" (3 + 1 + 3 just fits) and "three".
std::vector<std::string> wrapWords(const std::string& text, std::size_t maxChars) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

DialogOverlay::DialogOverlay(PixelSize picture, std::string title, std::string message,
                             std::vector<DialogButton> buttons, int backButton)
    : picture_(picture), title_(std::move(title)), message_(std::move(message)),
      buttons_(std::move(buttons)), backButton_(backButton) {}

PixelRect DialogOverlay::panel() const {
    const int unit = unitOf(picture_);
    const int lines = static_cast<int>(wrapWords(message_, kCharsPerLine).size());
    // Integer division rounds odd line counts down: one line makes the panel 8 units high, two
    // make it 10.
    const int height = unit * (7 + lines * 3 / 2);
    return {unit * 2, (picture_.height - height) / 2, picture_.width - unit * 4, height};
}

std::vector<PixelRect> DialogOverlay::buttonBoxes() const {
    std::vector<PixelRect> boxes;
    if (buttons_.empty()) {
        return boxes;
    }
    const int unit = unitOf(picture_);
    const PixelRect box = panel();
    const int count = static_cast<int>(buttons_.size());
    const int gap = unit;
    // A gap stands on both sides of each button, hence count + 1: a 512-pixel panel with a unit of
    // 32 and two buttons gives (512 - 96) / 2 = 208 pixels each.
    const int width = (box.width - gap * (count + 1)) / count;
    const int height = unit * 2;
    for (int i = 0; i < count; ++i) {
        boxes.push_back(
            {box.x + gap + i * (width + gap), box.y + box.height - height - unit, width, height});
    }
    return boxes;
}

void DialogOverlay::press(int index) {
    // Closed before the action runs, so a tap or back made from within the action does nothing.
    closed_ = true;
    if (index >= 0 && index < static_cast<int>(buttons_.size()) && buttons_[index].action) {
        buttons_[index].action();
    }
}

void DialogOverlay::tap(engine::Vec2 pixel) {
    if (closed_) {
        return;
    }
    const std::vector<PixelRect> boxes = buttonBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxContains(boxes[i], pixel)) {
            press(static_cast<int>(i));
            return;
        }
    }
}

void DialogOverlay::back() {
    if (!closed_) {
        press(backButton_);
    }
}

void DialogOverlay::draw(OverlayCanvas& canvas) const {
    const PixelSize size = canvas.size();
    // Text is sized from the canvas but the boxes from picture_, so the two must have the same
    // size to line up.
    const int unit = unitOf(size);
    canvas.fill({0, 0, size.width, size.height}, kDim);
    const PixelRect box = panel();
    canvas.fill(toSdl(box), kPanel);
    const int centreX = box.x + box.width / 2;
    canvas.text(title_, unit * 3 / 2, kTitle, centreX, box.y + unit * 2);
    int y = box.y + unit * 4;
    for (const std::string& line : wrapWords(message_, kCharsPerLine)) {
        canvas.text(line, unit, kMessage, centreX, y);
        y += unit * 3 / 2;
    }
    const std::vector<PixelRect> boxes = buttonBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        canvas.fill(toSdl(boxes[i]), kButton);
        canvas.text(buttons_[i].label, unit, kButtonText, boxes[i].x + boxes[i].width / 2,
                    boxes[i].y + boxes[i].height / 2);
    }
}

} // namespace desktop
