// Block-division figure of the wall: the cross-section cut into the blocks whose
// weights the weight table lists, each labelled with its row's title, the body
// blocks "(1)", "(2)", ... and the soil over the toe "(a)", "(b)", ..., with the
// dimensions of the wall and of the soil in whole millimetres. The division
// repeats the tests and roundings of the weight items, so that block k of the
// figure and row k of the table carry the same title.
//
// Also the pieces the block-division figure of the stem shares with it.
#pragma once

#include <initializer_list>
#include <string>

#include "report/figures/figure_builder.h"

namespace kelpo {

class CInpKeijyo;

// Draws the figure for condition 1 (normal, front water level Hwf) or any other
// value (seismic, Hwfe), writes one figure file and one layout file centred in a
// frame of W by H mm, and gives the layout file's path; "" after any failure
// (no shape input, a zero total width or height, a style file that cannot be
// read, no temporary file left, a file that cannot be written).
std::string MakeZuBlock(long condition, double W, double H, const std::string& styleFolder = StyleFolder());

namespace zu_block {

// Header line 2 of the figure file and title of the layout file.
inline constexpr const char* kFigureTitle = "ﾌﾞﾛｯｸ割図";
// Text style of the block labels.
inline constexpr long kLabelTextStyle = 2;
// Room above and below the section for the dimension chains, mm.
inline constexpr double kVerticalMargin = 30.0;

// The shape input of the figure, m.
struct Section {
    double H1 = 0.0;
    double H2 = 0.0;
    double B1 = 0.0;
    double B2 = 0.0;
    double B3 = 0.0;
    double B4 = 0.0;
    double Width() const { return B1 + B2 + B3 + B4; }
    double Height() const { return H1 + H2; }
};

// The shape input; FigureError when there is none.
const CInpKeijyo& ShapeInput();
Section ReadSection(const CInpKeijyo& k);

// mm of figure per m: the smaller of (W - margin) / width and (H - 30) / height.
// FigureError for a zero total width or height.
double BlockScale(const Section& sec, double W, double H, double margin);

// Points 1 to 9 of the section: base corners, toe, foot of the front face, crest
// corners, foot of the back face, and the top of the base below the crest corners.
void AddSectionPoints(const Section& sec, double s);

// A length in m as whole millimetres ("####0").
std::string DimensionText(double metres);

// Labels "(1)" to "(20)" and "(a)" to "(j)" by their 1-based position;
// FigureError beyond the list.
std::string NumberLabel(long position);
std::string LetterLabel(long position);

// Appends a block label: the centroid of the polygon through the given points,
// less half the label's width in both directions; text style 2, horizontal.
void AddBlockLabel(std::initializer_list<long> vertices, const std::string& label);

// Labels the blocks of the stem, each with the next number label (count is the last
// number given): the front batter triangle, the crest rectangle and the back batter
// triangle, as far as they exist; the tests and the order of the weight items.
void AddStemBlockLabels(const Section& sec, long& count);

// Writes the one figure file and the centred layout file; gives the layout path.
std::string WriteBlockFigure(double W, double H);

} // namespace zu_block

} // namespace kelpo
