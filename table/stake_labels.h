#pragma once
// The stake on each spot that holds chips, written on its top chip, so that what DOUBLE and an
// undo changed can be read on the felt.
#include <array>

namespace engine {
class Label;
class Node;
} // namespace engine

class TableBets;

class StakeLabels {
public:
    void build(engine::Node& gameLayer) { gameLayer_ = &gameLayer; }
    // One label for each spot of `bets` holding chips, showing the spot's stake; none elsewhere.
    void show(const TableBets& bets);
    // The label on `spot`, or null while the spot holds no chips.
    const engine::Label* label(int spot) const;

private:
    engine::Label& labelFor(int spot);

    engine::Node* gameLayer_ = nullptr;
    std::array<engine::Label*, 190> labels_{}; // by spot 1-189, owned by the tree
};
