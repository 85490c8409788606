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

    void Insert(int item, const TextBox& b)
    {
        const Range r = RangeOf(b);
        for (int j = r.Row0; j <= r.Row1; ++j)
            for (int i = r.Column0; i <= r.Column1; ++i)
                cells_[Cell(i, j)].push_back(item);
    }

    // Whether test(item) holds for an item whose cells the box reaches (an item may
    // be asked more than once).
    template <class Test> bool Any(const TextBox& b, Test test) const
    {
        const Range r = RangeOf(b);
        for (int j = r.Row0; j <= r.Row1; ++j)
            for (int i = r.Column0; i <= r.Column1; ++i)
                for (const int item : cells_[Cell(i, j)])
                    if (test(item))
                        return true;
        return false;
    }

private:
    struct Range {
        int Column0, Column1, Row0, Row1;
    };

    int Column(double x) const
    {
        return std::clamp(static_cast<int>(std::floor((x - area_.Left) / cell_)), 0, columns_ - 1);
    }
    int Row(double y) const
    {
        return std::clamp(static_cast<int>(std::floor((y - area_.Bottom) / cell_)), 0, rows_ - 1);
    }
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
};

} // namespace kelpo
