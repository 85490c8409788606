// Items with a bounding box, found by the cells of a grid they reach: a box asks only
// the items near it. Serves the settling of a figure's texts among its lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/figures/text_geometry.h"

namespace kelpo {

class CellIndex {
public:
    // A grid over the area; items and questions beyond it go to its edge cells.
    CellIndex(const TextBox& area, double cell) : area_(area), cell_(cell)
    {
        columns_ = std::max(1, static_cast<int>(std::ceil((area.Right - area.Left) / cell)));
        rows_ = std::max(1, static_cast<int>(std::ceil((area.Top - area.Bottom) / cell)));
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }

    // Items are numbered from 0.
    void Insert(int item, const TextBox& b)
    {
        const Range r = RangeOf(b);
        for (int j = r.Row0; j <= r.Row1; ++j)
            for (int i = r.Column0; i <= r.Column1; ++i)
                cells_[Cell(i, j)].push_back(item);
        if (asked_.size() <= static_cast<std::size_t>(item))
            asked_.resize(static_cast<std::size_t>(item) + 1, 0);
    }

    // Whether test(item) holds for an item whose cells the box reaches; each item is
    // asked once.
    template <class Test> bool Any(const TextBox& b, Test test) const
    {
        const Range r = RangeOf(b);
        if (r.Column0 == r.Column1 && r.Row0 == r.Row1) {
            for (const int item : cells_[Cell(r.Column0, r.Row0)])
                if (test(item))
                    return true;
            return false;
        }
        if (++round_ == 0) { // the count has come round: forget the old marks
            std::fill(asked_.begin(), asked_.end(), 0);
            round_ = 1;
        }
        for (int j = r.Row0; j <= r.Row1; ++j) {
            for (int i = r.Column0; i <= r.Column1; ++i) {
                for (const int item : cells_[Cell(i, j)]) {
                    unsigned& asked = asked_[static_cast<std::size_t>(item)];
                    if (asked == round_)
                        continue;
                    asked = round_;
                    if (test(item))
                        return true;
                }
            }
        }
        return false;
    }

private:
    struct Range {
        int Column0, Column1, Row0, Row1;
    };

    // The cell of a place along one side: below 0 the first; else, as the place is not
    // negative, its whole part is its floor.
    static int Along(double v, int count)
    {
        if (!(v > 0.0))
            return 0;
        return v >= static_cast<double>(count) ? count - 1 : static_cast<int>(v);
    }
    int Column(double x) const { return Along((x - area_.Left) / cell_, columns_); }
    int Row(double y) const { return Along((y - area_.Bottom) / cell_, rows_); }
    Range RangeOf(const TextBox& b) const
    {
        return {Column(b.Left), Column(b.Right), Row(b.Bottom), Row(b.Top)};
    }
    std::size_t Cell(int i, int j) const
    {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i);
    }

    TextBox area_;
    double cell_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
    // The round of Any in which each item was last asked.
    mutable std::vector<unsigned> asked_;
    mutable unsigned round_ = 0;
};

} // namespace kelpo
