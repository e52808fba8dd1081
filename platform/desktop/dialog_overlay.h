#pragma once
// A modal dialog over the game's picture: a title, a message and one or more buttons. A tap on
// a button closes the dialog and runs the button's action; the back key runs the back action.
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/overlay.h"

namespace desktop {

struct DialogButton {
    std::string label;
    std::function<void()> action; // may be empty
};

class DialogOverlay final : public Overlay {
public:
    // `backButton`: index of the button the back key presses (-1: the back key only closes).
    DialogOverlay(PixelSize picture, std::string title, std::string message,
                  std::vector<DialogButton> buttons, int backButton);

    void draw(OverlayCanvas& canvas) const override;
    void tap(engine::Vec2 pixel) override;
    void back() override;
    bool isClosed() const override { return closed_; }

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The boxes of the buttons, in picture pixels, in the order given.
    std::vector<PixelRect> buttonBoxes() const;

private:
    void press(int index);
    PixelRect panel() const;

    PixelSize picture_;
    std::string title_;
    std::string message_;
    std::vector<DialogButton> buttons_;
    int backButton_;
    bool closed_ = false;
};

// Splits text into lines of at most `maxChars` characters at spaces (longer words stay whole).
std::vector<std::string> wrapWords(const std::string& text, std::size_t maxChars);

} // namespace desktop
