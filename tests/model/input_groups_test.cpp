/*
 * Checks the input groups in memory: the values they start with, what ResetInputData replaces, and
 * how the row collections store their items. The defaults are a table of small readers that a loop
 * applies to the record after a reset, so a new field needs just one more entry. Globals() is
 * shared by the whole process, so the tests that use it first call ResetGlobals and then
 * ResetInputData, while the others build a group of their own. Replacement is judged by comparing
 * pointers held from before the reset with those in the record afterwards.
 */
#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelpo {
namespace {

// One default: the field's name, how to read it from a fresh record, its value.
struct DefaultCase {
    // Printed with a failed comparison. All entries share one loop, so without it a failure would
    // not tell which field was wrong.
    std::string field;
    // Flags and whole numbers convert to double on return, so one signature serves fields of
    // different types.
    std::function<double(const ProgramRecord&)> read;
    // Compared exactly, with 0 standing for false and 1 for true.
    double expected;
};

// The readers capture nothing and look the field up in the record they are given. The table can
// therefore be built at any time, and it is not tied to the groups that a later reset throws away.
std::vector<DefaultCase> Defaults()
{
    // The lambdas take auto& and are instantiated for a const record, so a reader that tried to
    // change a field would not compile. An entry for a group that has not been created would
    // follow a null pointer, which is why the groups must exist before the readers run.
    return {
        {"Jyoken.InpFlg", [](auto& g) { return g.InpJyoken->InpFlg; }, 0},
        {"Jyoken.Kh", [](auto& g) { return g.InpJyoken->Kh; }, 0},
        {"Jyoken.N", [](auto& g) { return g.InpJyoken->N; }, 6.0},
        {"Jyoken.Ne", [](auto& g) { return g.InpJyoken->Ne; }, 3.0},
        {"Jyoken.Fa", [](auto& g) { return g.InpJyoken->Fa; }, 1.5},
        {"Jyoken.Fae", [](auto& g) { return g.InpJyoken->Fae; }, 1.2},
        {"Jyoken.Myu", [](auto& g) { return g.InpJyoken->Myu; }, 0.6},
        {"Jyoken.CB", [](auto& g) { return g.InpJyoken->CB; }, 0},
        {"Jyoken.IsPp", [](auto& g) { return g.InpJyoken->IsPp; }, 1},
        {"Jyoken.D", [](auto& g) { return g.InpJyoken->D; }, 1.0},

        {"Qa.InpFlg", [](auto& g) { return g.InpQa->InpFlg; }, 0},
        {"Qa.Siji", [](auto& g) { return g.InpQa->Siji; }, 1},
        {"Qa.Qa", [](auto& g) { return g.InpQa->Qa; }, 200},
        {"Qa.Qae", [](auto& g) { return g.InpQa->Qae; }, 300},
        {"Qa.C", [](auto& g) { return g.InpQa->C; }, 0},
        {"Qa.Fai", [](auto& g) { return g.InpQa->Fai; }, 30},
        {"Qa.G1", [](auto& g) { return g.InpQa->G1; }, 19},
        {"Qa.G2", [](auto& g) { return g.InpQa->G2; }, 10},
        {"Qa.Df", [](auto& g) { return g.InpQa->Df; }, 0},

        {"Zairyo.InpFlg", [](auto& g) { return g.InpZairyo->InpFlg; }, 0},
        {"Zairyo.Gs", [](auto& g) { return g.InpZairyo->Gs; }, 18},
        {"Zairyo.Gsat", [](auto& g) { return g.InpZairyo->Gsat; }, 19},
        {"Zairyo.Gsd", [](auto& g) { return g.InpZairyo->Gsd; }, 10},
        {"Zairyo.Fai", [](auto& g) { return g.InpZairyo->Fai; }, 30},
        {"Zairyo.C", [](auto& g) { return g.InpZairyo->C; }, 0},
        {"Zairyo.Gsf", [](auto& g) { return g.InpZairyo->Gsf; }, 18},
        {"Zairyo.Gsdf", [](auto& g) { return g.InpZairyo->Gsdf; }, 10},
        {"Zairyo.Gsatf", [](auto& g) { return g.InpZairyo->Gsatf; }, 19},
        {"Zairyo.Faif", [](auto& g) { return g.InpZairyo->Faif; }, 30},
        {"Zairyo.Cf", [](auto& g) { return g.InpZairyo->Cf; }, 0},
        {"Zairyo.Gc", [](auto& g) { return g.InpZairyo->Gc; }, 23},
        {"Zairyo.Sck", [](auto& g) { return g.InpZairyo->Sck; }, 24},
        {"Zairyo.Sca", [](auto& g) { return g.InpZairyo->Sca; }, 5.5},
        {"Zairyo.Scat", [](auto& g) { return g.InpZairyo->Scat; }, 0.3},
        {"Zairyo.Tca", [](auto& g) { return g.InpZairyo->Tca; }, 0.39},
        // Products computed in double precision, not the decimal constants.
        {"Zairyo.Scae", [](auto& g) { return g.InpZairyo->Scae; }, 5.5 * 1.5},
        {"Zairyo.Scate", [](auto& g) { return g.InpZairyo->Scate; }, 0.3 * 1.5},
        {"Zairyo.Tcae", [](auto& g) { return g.InpZairyo->Tcae; }, 0.39 * 1.5},
        {"Zairyo.Gw", [](auto& g) { return g.InpZairyo->Gw; }, 10},

        {"Keijyo.InpFlg", [](auto& g) { return g.InpKeijyo->InpFlg; }, 0},
        {"Keijyo.H1", [](auto& g) { return g.InpKeijyo->H1; }, 0},
        {"Keijyo.H2", [](auto& g) { return g.InpKeijyo->H2; }, 1},
        {"Keijyo.B1", [](auto& g) { return g.InpKeijyo->B1; }, 0},
        {"Keijyo.B2", [](auto& g) { return g.InpKeijyo->B2; }, 1},
        {"Keijyo.B3", [](auto& g) { return g.InpKeijyo->B3; }, 1},
        {"Keijyo.B4", [](auto& g) { return g.InpKeijyo->B4; }, 1},
        {"Keijyo.Hwf", [](auto& g) { return g.InpKeijyo->Hwf; }, 0},
        {"Keijyo.Hwb", [](auto& g) { return g.InpKeijyo->Hwb; }, 0},
        {"Keijyo.Hwfe", [](auto& g) { return g.InpKeijyo->Hwfe; }, 0},
        {"Keijyo.Hwbe", [](auto& g) { return g.InpKeijyo->Hwbe; }, 0},
        {"Keijyo.Hs", [](auto& g) { return g.InpKeijyo->Hs; }, 0},

        {"Morido.InpFlg", [](auto& g) { return g.InpMorido->InpFlg; }, 0},
        {"Morido.Morido", [](auto& g) { return g.InpMorido->Morido; }, 1},
        {"Morido.N", [](auto& g) { return g.InpMorido->N; }, 999.9},
        {"Morido.X", [](auto& g) { return g.InpMorido->X; }, 0},
        {"Morido.Q", [](auto& g) { return g.InpMorido->Q; }, 10},
        {"Morido.xe", [](auto& g) { return g.InpMorido->xe; }, 0},
        {"Morido.Qe", [](auto& g) { return g.InpMorido->Qe; }, 0},
        {"Morido.X1", [](auto& g) { return g.InpMorido->X1; }, 0},
        {"Morido.X2", [](auto& g) { return g.InpMorido->X2; }, 0},
        {"Morido.Ho", [](auto& g) { return g.InpMorido->Ho; }, 0},
        {"Morido.Q1", [](auto& g) { return g.InpMorido->Q1; }, 0},
        {"Morido.Q2", [](auto& g) { return g.InpMorido->Q2; }, 0},
        {"Morido.Q3", [](auto& g) { return g.InpMorido->Q3; }, 10},
        {"Morido.Q1e", [](auto& g) { return g.InpMorido->Q1e; }, 0},
        {"Morido.Q2e", [](auto& g) { return g.InpMorido->Q2e; }, 0},
        {"Morido.Q3e", [](auto& g) { return g.InpMorido->Q3e; }, 0},

        {"Tokki.InpFlg", [](auto& g) { return g.InpTokki->InpFlg; }, 0},
        {"Tokki.IsTokki", [](auto& g) { return g.InpTokki->IsTokki; }, 0},
        {"Tokki.X", [](auto& g) { return g.InpTokki->X; }, 0},
        {"Tokki.B", [](auto& g) { return g.InpTokki->B; }, 0},
        {"Tokki.h", [](auto& g) { return g.InpTokki->h; }, 0},
        {"Tokki.Fai", [](auto& g) { return g.InpTokki->Fai; }, 35},
        {"Tokki.C", [](auto& g) { return g.InpTokki->C; }, 0},
        {"Tokki.Myu", [](auto& g) { return g.InpTokki->Myu; }, 0.6},
        {"Tokki.CB", [](auto& g) { return g.InpTokki->CB; }, 0},

        {"SpMethod.InpFlg", [](auto& g) { return g.InpSpMethod->InpFlg; }, 0},
        {"SpMethod.Method", [](auto& g) { return g.InpSpMethod->Method; }, 1},
        {"SpMethod.DeltaSW", [](auto& g) { return g.InpSpMethod->DeltaSW; }, 1},
        {"SpMethod.Delta1", [](auto& g) { return g.InpSpMethod->Delta1; }, 0},
        {"SpMethod.Delta2", [](auto& g) { return g.InpSpMethod->Delta2; }, 0},
        {"SpMethod.Bunpu", [](auto& g) { return g.InpSpMethod->Bunpu; }, 1},
        {"SpMethod.KiridoSW", [](auto& g) { return g.InpSpMethod->KiridoSW; }, 0},
        {"SpMethod.X", [](auto& g) { return g.InpSpMethod->X; }, 0},
        {"SpMethod.THT", [](auto& g) { return g.InpSpMethod->THT; }, 35},
        {"SpMethod.Fai", [](auto& g) { return g.InpSpMethod->Fai; }, 40},

        {"Sp1.InpFlg", [](auto& g) { return g.InpSp[1]->InpFlg; }, 0},
        {"Sp1.Xp", [](auto& g) { return g.InpSp[1]->Xp; }, 0},
        {"Sp1.h", [](auto& g) { return g.InpSp[1]->h; }, 0},
        {"Sp1.Jei", [](auto& g) { return g.InpSp[1]->Jei; }, 0},
        {"Sp1.Delta", [](auto& g) { return g.InpSp[1]->Delta; }, 0},
        {"Sp1.Pa.Count", [](auto& g) { return g.InpSp[1]->Pa.Count(); }, 0},
        {"Sp2.InpFlg", [](auto& g) { return g.InpSp[2]->InpFlg; }, 0},
        {"Sp2.Pa.Count", [](auto& g) { return g.InpSp[2]->Pa.Count(); }, 0},

        {"Sonota.InpFlg", [](auto& g) { return g.InpSonota->InpFlg; }, 0},
        {"Sonota.Gairyoku.Count", [](auto& g) { return g.InpSonota->Gairyoku.Count(); }, 0},
    };
}

TEST(InputGroups, FreshGroupsHoldTheirDefaults)
{
    // Tests in one program share the record, so values left by an earlier test must be gone before
    // the defaults are read.
    ResetGlobals();
    // Checked with ASSERT because the readers follow the group pointers without testing them.
    ASSERT_TRUE(ResetInputData());
    const ProgramRecord& g = Globals();
    // The comparison allows no tolerance. It holds for the seismic stresses because the table
    // repeats the same multiplication: 0.3 * 1.5 gives 0.44999999999999996 as a double, and a
    // plain 0.45 would fail.
    for (const DefaultCase& c : Defaults())
        EXPECT_EQ(c.read(g), c.expected) << c.field;
    // The title is text and cannot pass through a reader that returns a double, so it is checked
    // on its own.
    EXPECT_EQ(g.InpJyoken->Title, "(未定義)");
}

TEST(InputGroups, SeismicAllowancesAreOneAndAHalfTimesTheNormal)
{
    // A group built directly, without the global record or a reset, which shows that the values
    // come from the object itself.
    CInpZairyo z;
    // EXPECT_DOUBLE_EQ accepts a distance of up to four representable values. The product 0.3 *
    // 1.5 lies one below 0.45, so the decimal constants can be used here.
    EXPECT_DOUBLE_EQ(z.Scae, 8.25);
    EXPECT_DOUBLE_EQ(z.Scate, 0.45);
    EXPECT_DOUBLE_EQ(z.Tcae, 0.585);
}

TEST(InputGroups, ResetReplacesEveryObjectAndKeepsOldOnesIntact)
{
    ResetGlobals();
    ResetInputData();
    ProgramRecord& g = Globals();
    // These copies share ownership with the record and keep the old objects alive after the reset.
    // Since their memory is still in use, the new objects must get other addresses, which the
    // pointer comparisons depend on.
    auto oldJyoken = g.InpJyoken;
    auto oldSonota = g.InpSonota;
    // The old groups are moved away from their defaults first. Otherwise clearing them in place
    // would look the same as replacing them.
    oldJyoken->Kh = 0.2;
    oldJyoken->Title = "擁壁A";
    oldSonota->Gairyoku.Add("荷重", 1, 2, 3, 4, 2);

    ASSERT_TRUE(ResetInputData());
    EXPECT_NE(g.InpJyoken, oldJyoken);
    EXPECT_NE(g.InpSonota, oldSonota);
    // Shows that the new objects hold defaults and took nothing over from the ones they replaced.
    EXPECT_EQ(g.InpJyoken->Kh, 0);
    EXPECT_EQ(g.InpSonota->Gairyoku.Count(), 0);
    // The kept objects are not touched.
    EXPECT_EQ(oldJyoken->Kh, 0.2);
    EXPECT_EQ(oldJyoken->Title, "擁壁A");
    // The row added before the reset is still in the old collection, so the reset did not empty it
    // on the way out.
    EXPECT_EQ(oldSonota->Gairyoku.Count(), 1);

    // The entries are used by index 1 and 2. Both are asserted because the lines below follow the
    // pointers.
    ASSERT_NE(g.InpSp[1], nullptr);
    ASSERT_NE(g.InpSp[2], nullptr);
    EXPECT_NE(g.InpSp[1], g.InpSp[2]);
    // Different pointers do not prove separate rows, so a row is added to one entry and the other
    // must stay empty.
    g.InpSp[1]->Pa.Add(1.0, 0, 2, 3);
    EXPECT_EQ(g.InpSp[2]->Pa.Count(), 0);
}

TEST(InputGroups, RowCollectionsFillTheirItemsInFieldOrder)
{
    CInpSonota s;
    // The numbers all differ and one is negative, so two swapped arguments cannot go unnoticed.
    auto load = s.Gairyoku.Add("土留め荷重", 1.5, -2.5, 3.25, 4.75, 2);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Name, "土留め荷重");
    EXPECT_EQ(load->Pv, 1.5);
    EXPECT_EQ(load->Ph, -2.5);
    EXPECT_EQ(load->X, 3.25);
    EXPECT_EQ(load->y, 4.75);
    EXPECT_EQ(load->Tekiyou, 2);
    // Add returns the stored object itself and not a copy, so a change made through the returned
    // pointer also reaches the collection.
    EXPECT_EQ(s.Gairyoku.Item(1), load);

    CInpSp sp;
    // Without a position the row goes to the end, and here it becomes the first and only one.
    sp.Pa.Add(1, 0, 0, 0);
    // Position 1 with true puts the new row ahead of the existing one, so it answers to Item(1)
    // from now on. The values differ from those of the first row, which rules out reading the
    // wrong item.
    auto layer = sp.Pa.Add(0.5, 7, 8.5, 9.5, 1, true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sp.Pa.Item(1), layer);
    EXPECT_EQ(layer->h, 0.5);
    EXPECT_EQ(layer->Delta, 7);
    EXPECT_EQ(layer->PU, 8.5);
    EXPECT_EQ(layer->PL, 9.5);
    // A position that names no row stores nothing.
    EXPECT_EQ(sp.Pa.Add(1, 1, 1, 1, 5), nullptr);
    // Position 5 does not exist with two rows, so that call returned null and the count stays at
    // two. Callers that pass a position have to test the result before using it.
    EXPECT_EQ(sp.Pa.Count(), 2);
}

} // namespace
} // namespace kelpo
