#pragma once
// The lobby's carousel of the five tables: the glowing frame, one table shown at a time, and the
// next and previous arrows, dimmed at either end.
#include <array>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class TableCarousel {
public:
    // Adds the carousel to `screen`, showing table 1.
    void build(engine::Node& screen);

    // Whether the arrow is under `point` (in the screen's space) and not dimmed.
    bool nextHit(engine::Vec2 point) const;
    bool previousHit(engine::Vec2 point) const;

    // Shows table `index` (1-5), reached with the next or the previous arrow.
    void showAfterNext(int index);
    void showAfterPrevious(int index);
    // Shows table `index` (1-5) straight away, each arrow dimmed at its end: the lobby's opening.
    void showOpening(int index);

    engine::Sprite& nextButton() { return *nextButton_; }
    engine::Sprite& previousButton() { return *prevButton; }
    // The table on show, 0 when none is.
    int shownTable() const;

private:
    void showTable(int index);
    // Each arrow can be pressed or not; dimmed while it cannot.
    void setNextEnabled(bool enabled);
    void setPreviousEnabled(bool enabled);

    // Owned by the tree.
    std::array<engine::Sprite*, 6> tableSprites{}; // 1 ... 5
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* prevButton = nullptr;
    bool nextEnabled_ = true;
    bool previousEnabled_ = true;
};
