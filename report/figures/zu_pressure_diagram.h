// The vertical pressure diagram of the earth-pressure, water-pressure and
// passive-pressure figures: a pressure distribution standing beside the wall face,
// drawn layer by layer from a layer table, with its pressure values, its numbered
// pieces, every layer's thickness as a dimension and an elevation column.
//
// Drawing coordinates are paper millimetres, X from the wall face (X = 0), Y the
// elevation times the length scale. The active diagrams lie right of the wall face;
// the passive one is mirrored to its left.
#pragma once

#include <string>
#include <vector>

namespace kelpo {

class colSpJiban;
class clsPressure;

// One layer of a diagram: elevations of its top and bottom and its thickness (m),
// the pressure at its top and at its bottom (kN/m², acting horizontally).
struct LayerRow {
    double EU = 0.0;
    double EL = 0.0;
    double h = 0.0;
    double PU = 0.0;
    double PL = 0.0;
};

// A layer table of a fixed number of rows, numbered from 1 and ordered from the top
// down, with the rows in use and the top elevation of the drawn range (m).
class LayerTable {
public:
    explicit LayerTable(int rows);

    int Rows() const { return static_cast<int>(rows_.size()); }
    // The row of that number (1 to Rows()); FigureError outside.
    LayerRow& Row(long i);
    const LayerRow& Row(long i) const;

    long RowCount = 0;
    double TopElevation = 0.0;

private:
    std::vector<LayerRow> rows_;
};

// Fills the table from a layer list (top layer first): the top elevation is the
// top of layer 1, row i holds EU, EL, h, PaU and PaL of layer i. FigureError for a
// list without layers or with more layers than the table holds.
void FillFromJiban(LayerTable& table, const colSpJiban& layers);

// Fills the table from the clipped segments of a pressure diagram (top first) under
// the given top elevation: row i holds EU, EL, h, PU and PL of segment i.
// FigureError for a diagram without segments or with more than the table holds.
void FillFromPressure(LayerTable& table, double topElevation, const clsPressure& pressure);

// The reference width and the two scales a diagram is drawn with.
struct DiagramScales {
    double ReferenceWidth = 0.0; // mm, where the elevation column begins (plus 10 mm)
    double PressureScale = 0.0;  // mm per kN/m²
    double LengthScale = 0.0;    // mm per m
};

// The scales that draw the largest pressure 50 mm wide and the whole range from the
// top elevation down to the bottom of the last row within the frame height less
// 5 mm. FigureError when the table has no rows (or more than it holds), the largest
// pressure is 0 or the range has no height.
DiagramScales ApplyScaleRule(const LayerTable& table, double frameHeight);

// How a diagram differs between the figures.
struct BunpuVariant {
    long LabelCount = 20; // entries of the label list; those beyond the twentieth are empty
    bool Mirrored = false; // pressures drawn left of the wall face (passive side)
};

// Draws the table into the drawing buffers (their element counts are reset first)
// and writes it as one more figure file with the header lines of the pressure
// figures. Traps nothing: FigureError (or any other failure) reaches the caller;
// a piece beyond the label list is one.
void DrawPressureBunpu(const LayerTable& table, const BunpuVariant& variant, double referenceWidth,
                       double pressureScale, double lengthScale);

// Draws the table as DrawPressureBunpu does, but within a frame of frameW × frameH mm
// whose top-left corner the drawing's top-left corner takes: where the scales let it
// run past the frame, the widths (reference width and pressure scale) and the length
// scale are shrunk until it fits; the texts keep their size. Writes one figure file.
void DrawPressureBunpuInFrame(const LayerTable& table, const BunpuVariant& variant,
                              const DiagramScales& scales, double frameW, double frameH);

// The label of piece k (1-based) in a list of `count` entries: "①" to "⑳", then
// empty texts. FigureError outside 1..count.
std::string PieceLabel(long k, long count);

// Area-weighted centroid of the polygon of n vertices X(1..n), Y(1..n), given as
// vectors of n values; (0, 0) when the area is below 0.001 in magnitude.
void CalcPolygonG(long n, const std::vector<double>& X, const std::vector<double>& Y, double& xg, double& yg);

// Centroid of a piece of one layer, in diagram units (xg in kN/m² from the wall
// face, yg an elevation in m): mode 0 the whole layer, 1 the upper triangle (PU at
// the top, 0 at the bottom), 2 the lower triangle (from the top corner to PL at the
// bottom). FigureError for any other mode.
void CalcDaikeiG(long mode, double EU, double EL, double PU, double PL, double& xg, double& yg);

// Number texts of the diagram.
std::string PressureText(double value);  // "####0.00"
std::string ThicknessText(double value); // "##0.000"
std::string ElevationText(double value); // "+##0.000;-##0.000": the sign always written

} // namespace kelpo
