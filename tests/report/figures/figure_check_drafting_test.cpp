// The reading check's rules of drafting (figure_rules.h, rules 6 to 9), on small
// hand-written figures that show each fault. The file's points are in figure mm; a text's
// box reaches one em (kSize) up and half an em a digit to the right from its anchor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/figures/figure_check_support.h"

namespace kelpo::test {
namespace {

std::string Listed(const std::vector<FigureFault>& faults)
{
    std::string text;
    for (const FigureFault& f : faults)
        text += "\n  " + f.What;
    return text;
}

TEST(FigureCheckDraftingTest, AHeadReachesNoFartherThanItsArrow)
{
    // An arrow pointing up at (20, 20): its head reaches 1.5 mm down, 0.5 mm either side.
    struct Case {
        const char* what;
        Figure figure;
        bool fault;
    };
    const Case cases[] = {
        {"a long ordinate and its load line",
         {{{20, 20}, {20, 15}, {30, 15}}, {{1, 2}, {2, 3}}, {{1, 1}}, {}},
         false},
        {"an ordinate shorter than the head",
         {{{20, 20}, {20, 19.5}, {30, 19.5}}, {{1, 2}, {2, 3}}, {{1, 1}}, {}},
         true},
        {"the load line on the head's back",
         {{{20, 20}, {20, 18.48}, {30, 18.48}}, {{1, 2}, {2, 3}}, {{1, 1}}, {}},
         true},
        {"the load line 0.3 mm past the head's back",
         {{{20, 20}, {20, 18.2}, {30, 18.2}}, {{1, 2}, {2, 3}}, {{1, 1}}, {}},
         false},
        {"the load line rising back over the head",
         {{{20, 20}, {20, 17.5}, {21, 19.5}}, {{1, 2}, {2, 3}}, {{1, 1}}, {}},
         true},
        // The base line runs through the tip; a line across the head that does not meet
        // the arrow is no line of its load.
        {"the base line through its tip",
         {{{20, 20}, {20, 15}, {30, 15}, {10, 20}, {30, 20}}, {{1, 2}, {2, 3}, {4, 5}}, {{1, 1}}, {}},
         false},
        {"a line across the head, not of its arrow",
         {{{20, 20}, {20, 15}, {30, 15}, {20.3, 18}, {20.3, 25}}, {{1, 2}, {2, 3}, {4, 5}}, {{1, 1}}, {}},
         false},
        // A band thinner than the head whose ordinate an extension line carries on: the
        // arrow is long enough, but the head's open end lies over the band's top.
        {"a band thinner than the head",
         {{{20, 20}, {20, 19.55}, {30, 19.55}, {20, 19}, {20, 10}}, {{1, 2}, {2, 3}, {4, 5}}, {{1, 1}}, {}},
         true},
        {"an arrow without a shaft", {{{20, 20}}, {}, {{1, 1}}, {}}, false},
    };
    for (const Case& c : cases) {
        const auto faults = RuleFaults(c.figure, FigureRule::HeadOverLine);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << Listed(faults);
    }
}

TEST(FigureCheckDraftingTest, ALeaderRunsBesideNoParallelLine)
{
    // "12.00" at (30, 30), named at (31, 10) and led to there by a line up to its box; a
    // line parallel to the leader at `x`, from `from` up to `to`.
    struct Case {
        const char* what;
        double x, from, to;
        bool led;
        bool fault;
    };
    const Case cases[] = {
        {"0.5 mm beside it for 15 mm", 31.5, 5, 25, true, true},
        {"1 mm beside it", 32.0, 5, 25, true, false},
        {"0.5 mm beside it for 2 mm", 31.5, 5, 12, true, false},
        {"on it", 31.0, 5, 25, true, false},
        {"beside a line that leads nowhere", 31.5, 5, 25, false, false},
    };
    for (const Case& c : cases) {
        const Figure figure{
            {{31, 10}, {31, 30}, {c.x, c.from}, {c.x, c.to}}, {{1, 2}, {3, 4}}, {}, {{"12.00", 30, 30}}};
        const auto faults = RuleFaults(figure, FigureRule::DoubleLine, {{"12.00", c.led, {31, 10}}});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << Listed(faults);
    }
}

TEST(FigureCheckDraftingTest, AValueMovedOffItsSpanStandsApartFromItsNeighbours)
{
    // A dimension line at y = 20 with extension lines across it at 0, 20 and 60; the
    // values stand one millimetre above it.
    const std::vector<std::pair<double, double>> points{{0, 20},  {60, 20}, {0, 15},  {0, 21},
                                                        {20, 15}, {20, 21}, {60, 15}, {60, 21}};
    const std::vector<std::pair<int, int>> lines{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const double w400 = 3 * kSize / 2;
    const double w1830 = 4 * kSize / 2;
    const double centred400 = 10 - w400 / 2;
    const double centred1830 = 40 - w1830 / 2;
    struct Case {
        const char* what;
        Text first, second;
        bool fault;
    };
    const Case cases[] = {
        {"each centred on its span", {"400", centred400, 21}, {"1830", centred1830, 21}, false},
        {"moved beside its neighbour on its span", {"400", 21, 21}, {"1830", 21 + w400 + 1.0, 21}, true},
        {"moved, 1.5 em from its neighbour",
         {"400", 21, 21},
         {"1830", 21 + w400 + 1.5 * kSize + 0.1, 21},
         false},
        {"moved, on a line of its own", {"400", 21, 21 + kSize + 1}, {"1830", 21 + w400 + 1.0, 21}, false},
        {"two spans apart", {"400", centred400, 21}, {"1830", 20.6, 21}, false},
        {"not numbers", {"B=4", 21, 21}, {"H=18", 21 + w400 + 1.0, 21}, false},
    };
    for (const Case& c : cases) {
        const Figure figure{points, lines, {}, {c.first, c.second}};
        const auto faults = RuleFaults(figure, FigureRule::ValuesRunTogether);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << Listed(faults);
    }
}

TEST(FigureCheckDraftingTest, APieceNumberStandsInItsPieceOrIsLedIntoIt)
{
    // A square piece from (20, 10) to (40, 30) with room for its number "(1)", a sliver
    // from (44, 10) to (45, 30) without room for "(2)", whose leader runs from inside it
    // to where "(2)" stands; and a dimension line from (57.5, 40) to (63, 40) with an
    // arrow pointing right at (62, 40), past which the line ends at (57.5, 40).
    const std::vector<FigPointEntry> square{{20, 10}, {40, 10}, {40, 30}, {20, 30}};
    const std::vector<FigPointEntry> sliver{{44, 10}, {45, 10}, {45, 30}, {44, 30}};
    const double w = 3 * kSize / 2; // "(1)"
    struct Case {
        const char* what;
        Text one, two;
        FigPointEntry leaderEnd; // of "(2)"'s leader, or its start for none
        std::vector<std::vector<FigPointEntry>> claimed;
        const char* fault; // a part of the fault's text, or none
    };
    const Case cases[] = {
        {"each by its own, the sliver's led", {"(1)", 29, 19}, {"(2)", 47, 19}, {47, 20}, {}, nullptr},
        {"the sliver's not led", {"(1)", 29, 19}, {"(2)", 47, 19}, {44.5, 20}, {}, "no leader"},
        {"the square's outside though it fits", {"(1)", 15 - w, 19}, {"(2)", 47, 19}, {47, 20}, {}, "fits"},
        {"the sliver's in the square", {"(1)", 22, 12}, {"(2)", 34, 19}, {38.2, 20}, {}, "in the piece of"},
        {"the sliver's in a piece of the drawing without a number",
         {"(1)", 29, 19},
         {"(2)", 47, 19},
         {47, 20},
         {{{46, 15}, {60, 15}, {60, 25}, {46, 25}}},
         "without a number"},
        {"the sliver's by a dimension's tail", {"(1)", 29, 19}, {"(2)", 56, 40.6}, {56, 41}, {}, "tail"},
    };
    for (const Case& c : cases) {
        const Figure figure{
            {{20, 10},
             {40, 10},
             {40, 30},
             {20, 30},
             {44, 10},
             {45, 10},
             {45, 30},
             {44, 30},
             {57.5, 40},
             {62, 40},
             {63, 40},
             {44.5, 20},
             {c.leaderEnd.X, c.leaderEnd.Y}},
            {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {9, 10}, {10, 11}, {12, 13}},
            {{10, 3}},
            {c.one, c.two}};
        const auto faults =
            RuleFaults(figure, FigureRule::NumberOutsidePiece,
                       {{"(1)", true, {30, 20}, square}, {"(2)", true, {44.5, 20}, sliver}}, c.claimed);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << c.what << Listed(faults);
            continue;
        }
        EXPECT_NE(Listed(faults).find(c.fault), std::string::npos) << c.what << Listed(faults);
    }
}

} // namespace
} // namespace kelpo::test
