// The reading check itself, on small hand-written figures that show each fault. The
// texts are drawn in IPAMincho, whose digits are half an em wide and whose ascent and
// descent make one em; the page places every point on a whole twip, so distances
// are kept a few hundredths of a millimetre clear of the limits.
#include "tests/report/figures/figure_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/figures/arrow_heads.h"
#include "tests/report/figures/figure_check_support.h"

namespace kelpo::test {
namespace {

TEST(FigureCheckTest, TextsStandHalfAMillimetreApart)
{
    const double w = 4 * kSize / 2; // "1000"
    struct Case {
        const char* what;
        Text second;
        bool fault;
    };
    const Case cases[] = {
        {"0.3 mm to the right", {"2000", 10 + w + 0.3, 10}, true},
        {"0.55 mm to the right", {"2000", 10 + w + 0.55, 10}, false},
        {"0.3 mm above", {"2000", 10, 10 + kSize + 0.3}, true},
        {"0.3 mm off each way at a corner (0.42 mm)", {"2000", 10 + w + 0.3, 10 + kSize + 0.3}, true},
        {"0.4 mm off each way at a corner (0.57 mm)", {"2000", 10 + w + 0.4, 10 + kSize + 0.4}, false},
        {"overprinting", {"2000", 11, 10.5}, true},
        // A vertical text's box lies left of its anchor: 0.3 mm right of the first.
        {"vertical, 0.3 mm to the right", {"2000", 10 + w + 0.3 + kSize, 10, 1}, true},
        {"vertical, 0.6 mm to the right", {"2000", 10 + w + 0.6 + kSize, 10, 1}, false},
        {"vertical, 0.3 mm above", {"2000", 10 + kSize, 10 + kSize + 0.3, 1}, true},
    };
    for (const Case& c : cases) {
        const auto faults = Faults({{{0, 0}}, {}, {}, {{"1000", 10, 10}, c.second}});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults[0]);
    }
}

TEST(FigureCheckTest, NoLinePassesNearATextButItsOwn)
{
    const double w = 4 * kSize / 2;
    struct Case {
        const char* what;
        Figure figure;
        bool fault;
    };
    Figure thick{{{5, 9.7}, {30, 9.7}}, {{1, 2}}, {}, {{"1000", 10, 10}}};
    thick.lineStyle = 3; // 0.3 mm wide: its edge stands 0.15 mm off
    Figure thickApart{{{5, 9.6}, {30, 9.6}}, {{1, 2}}, {}, {{"1000", 10, 10}}};
    thickApart.lineStyle = 3;
    const Case cases[] = {
        {"a line through the text", {{{5, 11}, {30, 11}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, true},
        {"a line along its bottom edge", {{{5, 10}, {30, 10}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, true},
        // The thinnest line is 0.1 mm wide: 0.25 mm off, its edge is 0.2 mm off.
        {"a line 0.2 mm below", {{{5, 9.8}, {30, 9.8}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, true},
        {"a line 0.3 mm below", {{{5, 9.7}, {30, 9.7}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, false},
        {"a thick line 0.3 mm below", thick, true},
        {"a thick line 0.4 mm below", thickApart, false},
        {"a line 0.1 mm right of a vertical text",
         {{{10.1, 0}, {10.1, 30}}, {{1, 2}}, {}, {{"1000", 10, 10, 1}}},
         true},
        // A moved text's leader runs from what it names to the edge of its box.
        {"a leader ending on its left edge", {{{2, 5}, {10, 11}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, false},
        {"a leader ending 0.4 mm below it", {{{11, 2}, {11, 9.6}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, false},
        {"a leader running on into it", {{{2, 5}, {12, 11}}, {{1, 2}}, {}, {{"1000", 10, 10}}}, true},
        // An end where another line meets it is no free end: a corner of the drawing.
        {"a corner of two lines just below it",
         {{{11, 2}, {11, 9.9}, {30, 9.9}}, {{1, 2}, {2, 3}}, {}, {{"1000", 10, 10}}},
         true},
        // A dimension text one text gap above its line, between its extension lines.
        {"its dimension line and extension lines",
         {{{9, 9}, {9 + w + 2, 9}, {9, 8}, {9, 10}, {9 + w + 2, 8}, {9 + w + 2, 10}},
          {{1, 2}, {3, 4}, {5, 6}},
          {{1, 7}, {2, 3}},
          {{"1000", 10, 10}}},
         false},
        // The head of an arrow pointing up: 0.5 mm either side of its tip, 1.5 mm long.
        {"an arrow's head ending at its value's corner",
         {{{9.5, 11}}, {}, {{1, 1}}, {{"1000", 10, 9.5}}},
         false},
        {"an arrow's head reaching into its value", {{{10.2, 11}}, {}, {{1, 1}}, {{"1000", 10, 9.5}}}, true},
        // The head of an arrow pointing up at something above the text, its back 0.1 mm
        // above the text's box (the box reaches one em above the anchor).
        {"another arrow's head on it", {{{12, 10 + kSize + 1.6}}, {}, {{1, 1}}, {{"1000", 10, 10}}}, true},
        {"another arrow's head 0.3 mm above it", {{{12, 10 + kSize + 1.8}}, {}, {{1, 1}}, {{"1000", 10, 10}}}, false},
    };
    for (const Case& c : cases) {
        const auto faults = RuleFaults(c.figure, FigureRule::LineNearText);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
}

TEST(FigureCheckTest, ArrowHeadsOfDifferentTipsDoNotCross)
{
    struct Case {
        const char* what;
        Figure figure;
        bool fault;
    };
    const Case cases[] = {
        // A dimension 1 mm long with its arrows inside: each head reaches past the other.
        {"a short dimension's heads", {{{10, 10}, {11, 10}}, {}, {{1, 7}, {2, 3}}, {}}, true},
        {"a 3.5 mm dimension's heads", {{{10, 10}, {13.5, 10}}, {}, {{1, 7}, {2, 3}}, {}}, false},
        // Two dimensions of a chain meet at one extension line.
        {"heads sharing a tip", {{{10, 10}}, {}, {{1, 3}, {1, 7}}, {}}, false},
        {"heads of two chains over each other", {{{10, 10}, {10.5, 10.4}}, {}, {{1, 3}, {2, 3}}, {}}, true},
        {"arrows outside a short span pointing in", {{{10, 10}, {11, 10}}, {}, {{1, 3}, {2, 7}}, {}}, false},
    };
    for (const Case& c : cases) {
        const auto faults = RuleFaults(c.figure, FigureRule::ArrowHeadsCross);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
}

TEST(FigureCheckTest, EveryLabelStandsNearestItsOwnPoint)
{
    // Two ordinates 12 mm apart with their values below them.
    const Figure figure{{{10, 10}, {22, 10}}, {}, {}, {{"11.00", 9, 7}, {"11.94", 21, 7}}};
    struct Case {
        const char* what;
        std::vector<TextLead> leads;
        std::size_t faults;
    };
    const Case cases[] = {
        {"each under its own", {{"11.00", true, {10, 10}}, {"11.94", true, {22, 10}}}, 0},
        {"swapped", {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}}}, 2},
        // A text without a point is no other labelled one, and has no own point.
        {"one without a point", {{"11.00", false, {}}, {"11.94", true, {10, 10}}}, 0},
        {"both naming the one point", {{"11.00", true, {10, 10}}, {"11.94", true, {10, 10}}}, 0},
        // A piece's number wholly inside its piece is by its own place, wherever the
        // piece's point lies; "11.00" is about 7 by 3 mm from (9, 7).
        {"swapped, the first inside its piece",
         {{"11.00", true, {22, 10}, {{8, 6}, {17, 6}, {17, 11}, {8, 11}}}, {"11.94", true, {10, 10}}},
         1},
        {"swapped, the first inside its piece wound the other way",
         {{"11.00", true, {22, 10}, {{8, 11}, {17, 11}, {17, 6}, {8, 6}}}, {"11.94", true, {10, 10}}},
         1},
        {"swapped, the first reaching out of its piece",
         {{"11.00", true, {22, 10}, {{8, 6}, {12, 6}, {12, 11}, {8, 11}}}, {"11.94", true, {10, 10}}},
         2},
        {"swapped, the first's piece only a line",
         {{"11.00", true, {22, 10}, {{8, 6}, {17, 11}}}, {"11.94", true, {10, 10}}},
         2},
        {"swapped, the first inside the other's piece",
         {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}, {{8, 6}, {17, 6}, {17, 11}, {8, 11}}}},
         2},
    };
    for (const Case& c : cases) {
        const auto faults = RuleFaults(figure, FigureRule::LabelByOwnPoint, c.leads);
        EXPECT_EQ(faults.size(), c.faults) << c.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
    // Lead points recorded for other texts than the file holds are a fault.
    EXPECT_FALSE(RuleFaults(figure, FigureRule::LabelByOwnPoint, {{"12.00", true, {10, 10}}}).empty());
}

TEST(FigureCheckTest, ALeaderOrAnOrdinateTiesALabelToItsOwn)
{
    // "11.00" (about 7 by 3 mm from (9, 7)) stands by the point (10, 10) but names
    // (22, 10), where "11.94" stands; the lines are drawn leaders.
    auto figure = [](std::vector<std::pair<double, double>> points, std::vector<std::pair<int, int>> segments) {
        points.insert(points.begin(), {{10, 10}, {22, 10}});
        return Figure{std::move(points), std::move(segments), {}, {{"11.00", 9, 7}, {"11.94", 21, 7}}};
    };
    const std::vector<FigPointEntry> pieceOfFirst{{20, 9}, {24, 9}, {24, 12}, {20, 12}};
    const std::vector<FigPointEntry> pieceOfSecond{{6, 10.5}, {14, 10.5}, {14, 14}, {6, 14}};
    struct Case {
        const char* what;
        Figure figure;
        std::vector<TextLead> leads;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a leader from its point to its box",
         figure({{16.3, 9}}, {{2, 3}}),
         {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}}},
         1},
        {"a leader ending short of its box",
         figure({{17.5, 9}}, {{2, 3}}),
         {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}}},
         2},
        {"a leader passing the other's point",
         figure({{9.5, 10.3}}, {{2, 3}}),
         {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}}},
         2},
        {"a leader from inside its piece",
         figure({{21, 11}, {16.3, 9}}, {{3, 4}}),
         {{"11.00", true, {22, 10}, pieceOfFirst}, {"11.94", true, {10, 10}}},
         1},
        // "11.94" names the piece's corner, which the leader passes within 0.4 mm.
        {"a leader from its piece past the piece's corner",
         figure({{20.6, 9.4}, {16.3, 9}}, {{3, 4}}),
         {{"11.00", true, {22, 10}, pieceOfFirst}, {"11.94", true, {20, 9}}},
         1},
        {"a leader through the other's piece",
         figure({{21, 11}, {12, 10.8}}, {{3, 4}}),
         {{"11.00", true, {22, 10}, pieceOfFirst}, {"11.94", true, {10, 10}, pieceOfSecond}},
         2},
        // A line that meets another line at its end near the text is part of the
        // drawing, not a leader.
        {"a line ending on another line",
         figure({{16.3, 9}, {16.3, 3}, {16.3, 12}}, {{2, 3}, {4, 5}}),
         {{"11.00", true, {22, 10}}, {"11.94", true, {10, 10}}},
         2},
        // "11.94" half a millimetre beside an upright ordinate from (20.5, 30) down to
        // (20.5, 6) is by it, though far from its end; by the end alone it is not.
        {"beside its ordinate",
         figure({}, {}),
         {{"11.00", true, {10, 10}}, {"11.94", true, {20.5, 30}, {}, FigPointEntry{20.5, 6}}},
         0},
        {"far from its point", figure({}, {}), {{"11.00", true, {10, 10}}, {"11.94", true, {20.5, 30}}}, 1},
    };
    for (const Case& c : cases) {
        const auto faults = RuleFaults(c.figure, FigureRule::LabelByOwnPoint, c.leads);
        EXPECT_EQ(faults.size(), c.faults) << c.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
}

TEST(FigureCheckTest, ALeaderOutOfAnEnclosedPieceMayCrossOneOther)
{
    // A sliver (c) by a sloping face (1), with a block (d) beside it and (b) above: its
    // number stands left of (d), led across (d) into the sliver.
    const std::vector<FigPointEntry> sliver{{40, 20}, {40, 30}, {42, 30}};
    const std::vector<FigPointEntry> beside{{30, 20}, {30, 30}, {40, 30}, {40, 20}};
    const std::vector<FigPointEntry> above{{30, 30}, {30, 36}, {42, 36}, {42, 30}};
    const std::vector<FigPointEntry> wall{{40, 20}, {46, 50}, {50, 20}};
    const Figure figure{{{40.5, 25}, {26.5, 25}},
                        {{1, 2}},
                        {},
                        {{"(c)", 22, 24}, {"(d)", 33, 21}, {"(b)", 33, 31.5}, {"(1)", 43, 24}}};
    const TextLead d{"(d)", true, {35, 22}, beside};
    const TextLead one{"(1)", true, {45, 27}, wall};
    const TextLead c{"(c)", true, {122.0 / 3.0, 80.0 / 3.0}, sliver};
    struct Case {
        const char* what;
        std::vector<TextLead> leads;
        std::size_t faults;
    };
    const Case cases[] = {
        {"bordered all round", {c, d, {"(b)", true, {36, 33}, above}, one}, 0},
        // With no piece above, the sliver has a way out that crosses none.
        {"open above", {c, d, {"(b)", true, {36, 33}}, one}, 2},
    };
    for (const Case& k : cases) {
        const auto faults = RuleFaults(figure, FigureRule::LabelByOwnPoint, k.leads);
        EXPECT_EQ(faults.size(), k.faults) << k.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
}

TEST(FigureCheckTest, ALeaderStartsInASliverNarrowerThanThePagesRounding)
{
    // A sliver 0.04 mm wide at its top, its number "(5)" right of it, nearer the point
    // of "1.20" than its own; a leader from just beside the sliver, within the page's
    // rounding of it, leads into it, one from 0.3 mm beside it does not.
    const std::vector<FigPointEntry> sliver{{40, 20}, {40, 40}, {40.04, 40}};
    const TextLead five{"(5)", true, {40.0133, 33.33}, sliver};
    const TextLead other{"1.20", true, {45, 37}};
    struct Case {
        const char* what;
        double startX;
        std::size_t faults;
    };
    const Case cases[] = {
        {"in the sliver", 40.02, 0},
        {"within the rounding", 40.045, 0},
        {"beside the sliver", 40.3, 1},
    };
    for (const Case& k : cases) {
        const Figure figure{{{k.startX, 39}, {40.9, 39}}, {{1, 2}}, {}, {{"(5)", 41, 38}, {"1.20", 50, 30}}};
        const auto faults = RuleFaults(figure, FigureRule::LabelByOwnPoint, {five, other});
        EXPECT_EQ(faults.size(), k.faults) << k.what << (faults.empty() ? "" : ": " + faults[0].What);
    }
}

TEST(FigureCheckTest, ALabelNearerAPointOfTheSameValueOrOfTheSamePlaceIsNoFault)
{
    // Two ordinates of 7.00, each value standing by the other's point.
    const Figure figure{{{10, 10}, {22, 10}}, {}, {}, {{"7.00", 21, 7}, {"7.00", 9, 7}}};
    EXPECT_TRUE(RuleFaults(figure, FigureRule::LabelByOwnPoint, {{"7.00", true, {10, 10}}, {"7.00", true, {22, 10}}})
                    .empty());
    // Two points less than half a millimetre apart are one place on the page; a
    // millimetre apart, they are two.
    const Figure step{{{10, 10}}, {}, {}, {{"12.35", 9, 7}, {"12.64", 20, 7}}};
    EXPECT_TRUE(
        RuleFaults(step, FigureRule::LabelByOwnPoint, {{"12.35", true, {10.4, 10}}, {"12.64", true, {10, 10}}})
            .empty());
    EXPECT_EQ(
        RuleFaults(step, FigureRule::LabelByOwnPoint, {{"12.35", true, {11, 10}}, {"12.64", true, {10, 10}}}).size(),
        1u);
}

TEST(FigureCheckTest, EverythingStaysInsideTheFrame)
{
    // The file's origin lies at (10, 10) of the 100 by 60 frame.
    struct Case {
        const char* what;
        Figure figure;
        bool fault;
    };
    const Case cases[] = {
        {"inside", {{{-10, -10}, {90, 50}}, {{1, 2}}, {}, {{"1", 80, 40}}}, false},
        {"a line past the left edge", {{{-10.5, 0}, {0, 0}}, {{1, 2}}, {}, {}}, true},
        {"a text past the top", {{{0, 0}}, {}, {}, {{"1", 0, 49}}}, true},
        // Like the extents the figure file gives, an arrow's head may reach past.
        {"an arrow's head past the bottom", {{{0, -9.5}}, {}, {{1, 1}}, {}}, false},
    };
    for (const Case& c : cases) {
        const auto faults = Faults(c.figure);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults[0]);
    }
}

TEST(FigureCheckTest, WhatCannotBeReadOrMeasuredIsAFault)
{
    ScratchFolder dir;
    EXPECT_FALSE(FigureFaults(dir.File("missing"), InstalledStyleFolder()).empty());
    EXPECT_FALSE(Faults({{{0, 0}}, {}, {}, {}, {"円情報", "1, 1, 2.000000, 1", "END"}}).empty());
    EXPECT_TRUE(Faults({{{0, 0}}, {}, {}, {}}).empty());
}

TEST(FigureCheckTest, TheWallTestsFailOnEnforcedRulesAndCountTheOthers)
{
    FaultTally tally;
    tally.Add("wall", {{FigureRule::Frame, "a line outside"},
                       {FigureRule::TextGap, "two texts"},
                       {FigureRule::LineNearText, "a line on a text"},
                       {FigureRule::ArrowHeadsCross, "two heads"},
                       {FigureRule::LabelByOwnPoint, "a label"},
                       {FigureRule::LabelByOwnPoint, "another label"}});
    const std::size_t enforced = kOwnPointRuleEnforced ? 6 : 4;
    EXPECT_EQ(tally.Failing.size(), enforced);
    EXPECT_EQ(tally.Failing.front(), "wall: frame: a line outside");
    EXPECT_EQ(tally.Pending[static_cast<std::size_t>(FigureRule::LabelByOwnPoint)], kOwnPointRuleEnforced ? 0 : 2);
    EXPECT_EQ(tally.PendingText(), kOwnPointRuleEnforced ? "none" : "own-point 2");
}

} // namespace
} // namespace kelpo::test
