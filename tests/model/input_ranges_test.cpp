/*
 * Checks that OutOfRangeInput reports the first input value outside its allowed range, as a
 * Japanese message with the field, the value and the range, or std::nullopt when nothing is out.
 * The tests edit the shared record returned by Globals() in place, so the fixture resets it before
 * and after each test. The decimals and texts of the ranges themselves are checked on their own.
 */
#include "model/input_ranges.h"

#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelpo {
namespace {

class InputRanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
    }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(InputRanges, DefaultDesignIsWithinEveryRange)
{
    EXPECT_EQ(OutOfRangeInput(Globals()), std::nullopt);
}

TEST_F(InputRanges, PictureGivesTheDecimalsOfTheRangeText)
{
    EXPECT_EQ(PictureDecimals(input_range::Qa), 0);
    EXPECT_EQ(PictureDecimals(input_range::Kh), 2);
    EXPECT_EQ(PictureDecimals(input_range::Tca), 3);
    EXPECT_EQ(RangeText(input_range::N), "1.0 ～ 9.9");
    EXPECT_EQ(RangeText(input_range::LoadForce), "-999.99 ～ 999.99");
    EXPECT_EQ(RangeText(input_range::Qa), "0 ～ 9999");
}

TEST_F(InputRanges, FirstFieldOutsideItsRangeIsNamedWithValueAndRange)
{
    const struct {
        const char* name;
        // Only a lambda without captures converts to this plain function pointer, so each case
        // must reach the data through its argument.
        void (*change)(ProgramRecord&);
        const char* reason;  // nullptr: within range
    } cases[] = {
        {"maximum itself", [](ProgramRecord& g) { g.InpZairyo->Fai = 60; }, nullptr},
        {"minimum itself", [](ProgramRecord& g) { g.InpJyoken->N = 1; }, nullptr},
        {"just above", [](ProgramRecord& g) { g.InpZairyo->Fai = 60.01; },
         "「材料：背面土砂の内部摩擦角 φ」の値 60.01 が入力範囲 0.0 ～ 60.0 の外にあります。"},
        {"negative width", [](ProgramRecord& g) { g.InpKeijyo->B3 = -1; },
         "「躯体形状：B3」の値 -1 が入力範囲 0.00 ～ 99.99 の外にあります。"},
        {"not a number", [](ProgramRecord& g) { g.InpQa->Df = std::numeric_limits<double>::quiet_NaN(); },
         "「許容支持力：根入れ深さ Df」の値 nan が入力範囲 0.00 ～ 99.00"},
        {"first of two in table order",
         [](ProgramRecord& g) {
             // Q3e is set before Kh, yet the message must name Kh: the order of the check decides,
             // not the order of assignment.
             g.InpMorido->Q3e = 100;
             g.InpJyoken->Kh = 2;
         },
         "「設計条件：設計水平震度 Kh」の値 2 "},
        {"a row of other loads", [](ProgramRecord& g) { g.InpSonota->Gairyoku.Add("a", 0, 0, 0, 100, 2); },
         "「その他外力：1 行目のY」の値 100 が入力範囲 -99.99 ～ 99.99"},
        // The given distributions are checked only when the earth pressure is given.
        {"given distribution not in use", [](ProgramRecord& g) { g.InpSp[1]->Jei = 50; }, nullptr},
        {"given distribution in use",
         [](ProgramRecord& g) {
             g.InpSpMethod->Method = 2;
             g.InpSp[1]->Jei = 50;
         },
         "「土圧分布（常時）：土圧作用面の傾き α」の値 50 が入力範囲 0.00 ～ 45.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the value changed by the previous case could be the one reported.
        ResetInputData();
        c.change(Globals());
        const auto reason = OutOfRangeInput(Globals());
        if (!c.reason) {
            // The dereference runs only when the comparison fails, and then reason holds a text.
            EXPECT_EQ(reason, std::nullopt) << *reason;
            continue;
        }
        ASSERT_TRUE(reason);
        EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
    }
}

TEST_F(InputRanges, MissingGroupsAreNotChecked)
{
    // The groups are held by pointer; a null one must be skipped, not dereferenced.
    Globals().InpKeijyo = nullptr;
    Globals().InpSonota = nullptr;
    EXPECT_EQ(OutOfRangeInput(Globals()), std::nullopt);
}

} // namespace
} // namespace kelpo
