// What the pages of a PDF draw, read from its content streams: every run of text (one
// BT ... ET) boxed by its glyphs as the embedded fonts set them (each glyph as wide as
// its advance in the font's widths, from its descent to its ascent, through the text
// and page matrices, turned as the page turns it), and every stroked straight line
// with its width. Millimetres from the page's lower-left corner, Y up.
#pragma once

#include <string>
#include <vector>

#include "tests/report/figures/figure_rules.h"

namespace kelpo::test {

struct PdfTextRun {
    FigPointEntry Origin; // where the run's coordinate system starts
    TextBox Box;
    int Glyphs = 0;
};

struct PdfStroke {
    FigPointEntry A;
    FigPointEntry B;
    double Width = 0.0;
    bool Dashed = false; // as the page model draws it; the PDF's dash pattern is not read
};

struct PdfPage {
    double Width = 0.0;
    double Height = 0.0;
    std::vector<PdfTextRun> Texts;
    std::vector<PdfStroke> Lines;
};

// The pages of the PDF file; empty, with `error` set, when it cannot be read.
std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error);

// The strokes as lines of a drawn figure, the arrow heads among them found as the eye
// finds them: two short strokes of one length (within 5 %) from one tip, opening between 20
// and 60 degrees.
std::vector<DrawnLine> StrokesWithHeads(const std::vector<PdfStroke>& strokes);

} // namespace kelpo::test
