// The page a print file is laid out on, as the report's page counting sees it.
//
// Preview lays every line of a print file out on a grid: a text line moves down by
// the body line pitch, the height of "あ" in the body font, which in the fixed-pitch
// faces Preview draws with is one em; a figure line moves down by the height of the
// figure's frame instead. Preview never breaks a page by itself, so the report
// counts its lines in body lines and starts every page itself.
//
// The page is the one of Preview's fresh settings, which the report is written for:
// A4 portrait, margins of 25 mm, body font 10 pt, the footer in 8 pt with its bottom
// 15 mm above the paper's bottom edge. Nothing printed may reach below the footer's
// top: kLinesAboveFooter body lines fit above it; nor past the right margin: a line
// holds kPageColumns half-width characters, each half an em wide.
#pragma once

namespace kelpo {

namespace page_geometry {

inline constexpr double kPaperHeightMm = 297.0; // A4 portrait
inline constexpr double kPaperWidthMm = 210.0;
inline constexpr double kTopMarginMm = 25.0;
inline constexpr double kSideMarginMm = 25.0; // left and right
inline constexpr double kFooterDistanceMm = 15.0;
inline constexpr double kFooterFontPoints = 8.0;
inline constexpr double kBodyFontPoints = 10.0;
inline constexpr long kTwipsPerPoint = 20;

// Millimetres to whole twips, as Preview turns them (no halves arise from the
// lengths above and the report's frame heights; lengths are never negative).
constexpr long MmToTwips(double mm)
{
    return static_cast<long>(mm / 25.4 * 1440.0 + 0.5);
}

// What a line of body text moves down by: the body font's em.
inline constexpr long kBodyLinePitchTwips = static_cast<long>(kBodyFontPoints) * kTwipsPerPoint;

// A half-width character's cell on the body's grid.
inline constexpr long kHalfWidthTwips = kBodyLinePitchTwips / 2;

inline constexpr long kFooterTopTwips = MmToTwips(kPaperHeightMm) - MmToTwips(kFooterDistanceMm) -
                                        static_cast<long>(kFooterFontPoints) * kTwipsPerPoint;

} // namespace page_geometry

// Body lines that fit between the top margin and the footer's top (72).
inline constexpr long kLinesAboveFooter =
    (page_geometry::kFooterTopTwips - page_geometry::MmToTwips(page_geometry::kTopMarginMm)) /
    page_geometry::kBodyLinePitchTwips;

// Half-width columns between the left and right margins (90).
inline constexpr long kPageColumns = (page_geometry::MmToTwips(page_geometry::kPaperWidthMm) -
                                      2 * page_geometry::MmToTwips(page_geometry::kSideMarginMm)) /
                                     page_geometry::kHalfWidthTwips;

// The body lines a figure line takes on the page: its frame's height rounded up to
// whole lines; at least the one line of a figure that cannot be drawn (height 0 or
// unknown), which moves down by one line as any other line.
long FigureLineCount(double frameHeightMm);

} // namespace kelpo
