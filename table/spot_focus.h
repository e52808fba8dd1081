#pragma once
// Where the keyboard's focus is on the betting layout, and how the arrow keys move it.
//
// The focus walks a grid laid over the layout as the player sees it: the number grid with the
// lines and crossings between the numbers (the split, street, corner and line spots) as cells of
// their own, the zeros in a row above it, the columns in a row below it, the even-money boxes in
// a column on its left and the dozens in a column on its right. Every one of the 189 spots is a
// cell or a run of cells. An arrow moves to the next cell that way holding another spot and stops
// at the layout's edges: a run of cells of one big box is crossed in one press.
#include "engine/scene/geometry.h"

class SpotFocus {
public:
    enum class Direction { Up, Down, Left, Right };

    static constexpr int kColumns = 9; // even money, the seven lines and numbers across, dozens
    static constexpr int kRows = 27;   // zeros, the 25 lines and numbers down, columns

    // The spot in a cell of the grid (row 0 at the top), 0 for a cell that holds none.
    static int spotAt(int column, int row);
    // The box the focus frames round `spot`, in the layout's design units: the spot's own box,
    // grown to a size the eye finds for the spots between the numbers.
    static engine::Rect frameBox(int spot);

    // The focus starts on number 1.
    int spot() const { return spotAt(column_, row_); }
    int column() const { return column_; }
    int row() const { return row_; }
    // Moves the focus; false (and it stays) at an edge. A 2-to-1 box is entered at the column of
    // its numbers, so Up from each leads to the line right above its numbers.
    bool move(Direction direction);

private:
    int column_ = 2;
    int row_ = 2;
};
