// A number field and a grid column that take its picture and range from the one table of input ranges,
// which the calculation's check of a design shares.
#pragma once

#include "model/input_ranges.h"
#include "ui/grid_columns.h"
#include "ui/number_field.h"

namespace kelpo {

inline NumberField* RangeField(const QString& caption, const InputRange& r, QWidget* parent)
{
    return new NumberField(caption, r.picture, r.minimum, r.maximum, parent);
}

// A number column of an input grid, its decimals those of the range's picture.
inline GridColumn RangeColumn(const QString& header, const InputRange& r, const QString& newRowText)
{
    return GridColumn::Decimal(header, r.minimum, r.maximum, PictureDecimals(r), newRowText);
}

} // namespace kelpo
