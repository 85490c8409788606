/*
 * Weights of the wall body and of the front soil are built here as tables of rectangles and
 * triangles, once for the normal and once for the seismic condition. Each driver step puts a new
 * table into the program-wide results, copies the inputs into it and runs its Calc. Calc has the
 * class lay out its parts with sizes and centroids, SumItems then fills in volumes, weights and
 * moments and appends the totals, and Calc reads the total row back to derive the inertia forces.
 * A fault inside Calc becomes an error code, which the step turns into a StepFailure.
 */
#include "calc/stability/weights.h"

#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/object_pool.h"

#include <charconv>
#include <cmath>

namespace kelpo {

namespace {

// Calc finds the total row by this title, so SumItems must write exactly this text.
const char* const kTotal = "合計";
const char* const kPerWidth = "単位幅当り";

} // namespace

std::shared_ptr<clsWeightItem> colWeightItem::Add(const std::string& strTitle, long lngSectType,
                                                  double dblSize1, double dblSize2, double dblSize3,
                                                  long lngN, double dblVol, double dblG,
                                                  double dblWeight, double dblX, double dblY,
                                                  double dblMx, double dblMy, long lngIndex,
                                                  bool blnBefore)
{
    auto item = MakeShared<clsWeightItem>();
    item->Title = strTitle;
    item->SectType = lngSectType;
    item->Size1 = dblSize1;
    item->Size2 = dblSize2;
    item->Size3 = dblSize3;
    item->N = lngN;
    item->Vol = dblVol;
    item->G = dblG;
    item->Weight = dblWeight;
    item->X = dblX;
    item->y = dblY;
    item->Mx = dblMx;
    item->My = dblMy;
    return Collection<clsWeightItem>::Add(item, lngIndex, blnBefore);
}

std::shared_ptr<clsWeightItem> colWeightItem::Item(const std::string& vntIndexKey) const
{
    long position = 0;
    const char* first = vntIndexKey.data();
    const char* last = first + vntIndexKey.size();
    auto [end, ec] = std::from_chars(first, last, position);
    // The whole text must be used up by the number: "2" is a position, while "(2)", "2a" or a
    // number too large for a long is searched for as a title.
    if (ec == std::errc() && end == last && !vntIndexKey.empty())
        return Item(position);
    for (const auto& row : *this)
        if (row->Title == vntIndexKey)
            return row;
    return nullptr;
}

void WeightTable::Calc()
{
    Error = 0;
    try {
        MakeItems();
        auto total = Weight.Item(kTotal);
        if (!total)
            throw ClassFault{ErrNoValue};
        V = total->Weight;
        Xg = total->X;
        Yg = total->y;
        // The horizontal force acts at the centroid level: V = 100, Kh = 0.2 and Yg = 1.5 give He
        // = 20 and MHe = 30. The moment is taken from the rounded force.
        He = Rnd(V * Kh, 2);
        MHe = Rnd(He * Yg, 2);
        Ve = Rnd(-V * KV, 2);
        MVe = Rnd(Ve * Xg, 2);
    } catch (const ClassFault& f) {
        // After a fault in MakeItems or a missing total row, V and the values below it keep what
        // they held before, so Error must be checked first.
        Error = f.code;
    }
}

void WeightTable::SumItems(colWeightItem& items, int volDigits)
{
    const double btot = B1 + B2 + B3 + B4;
    double sumVol = 0, sumW = 0, sumMx = 0, sumMy = 0;
    for (const auto& row : items) {
        // A triangle takes half of width times height: 0.4 by 4 over 1 m gives 0.8 m3, where a
        // rectangle gives 1.6 m3.
        double volume = row->SectType == 1 ? row->Size1 * row->Size2 * row->Size3
                                           : row->Size1 * 0.5 * row->Size2 * row->Size3;
        double vol = Rnd(volume * row->N, volDigits);
        // A negative unit weight marks a deduction: volume and weight both turn negative and lower
        // the sums.
        if (row->G < 0)
            vol = -vol;
        row->Vol = vol;
        row->Weight = Rnd(std::fabs(row->G) * vol, 2);
        if (origin_ == 1)
            row->X = btot - row->X;
        row->Mx = Rnd(row->Weight * row->X, 2);
        row->My = Rnd(row->Weight * row->y, 2);
        // The sums add the already rounded row values, so the totals agree with the rows as they
        // are listed.
        sumVol += row->Vol;
        sumW += row->Weight;
        sumMx += row->Mx;
        sumMy += row->My;
    }
    double xg = 0, yg = 0;
    // A total weight of practically nothing leaves the centroid at 0 instead of dividing by it.
    if (sumW > 0.001) {
        xg = sumMx / sumW;
        yg = sumMy / sumW;
    }
    xg = Rnd(xg, 3);
    yg = Rnd(yg, 3);
    items.Add(kTotal, 0, 0, 0, 0, 0, sumVol, 0, sumW, xg, yg, sumMx, sumMy);
    items.Add(kPerWidth, 0, 0, 0, 0, 0, Rnd(Div(sumVol, L), volDigits), 0, Rnd(Div(sumW, L), 2), xg,
              yg, Rnd(Div(sumMx, L), 2), Rnd(Div(sumMy, L), 2));
}

void clsWc::MakeWcItems()
{
    Weight.Clear();
    const char* const titles[] = {"(1)", "(2)", "(3)", "(4)"};
    int n = 0;
    // The number moves on only when a part is really added, so without a front batter the crest
    // rectangle becomes "(1)" and no gap appears.
    auto title = [&] { return titles[n++]; };
    // The front triangle is thin at the toe side and full at the crest side, so its centroid lies
    // two thirds of B2 along but only a third of H2 up.
    if (B2 > 0.001)
        Weight.Add(title(), 2, B2, H2, L, 1, 0, Gc, 0, Rnd(2.0 / 3 * B2 + B1, 3), Rnd(H2 / 3 + H1, 3), 0, 0);
    if (B3 > 0.001)
        Weight.Add(title(), 1, B3, H2, L, 1, 0, Gc, 0, Rnd(B1 + B2 + B3 * 0.5, 3), Rnd(H2 * 0.5 + H1, 3), 0, 0);
    if (B4 > 0.001)
        Weight.Add(title(), 2, B4, H2, L, 1, 0, Gc, 0, Rnd(B1 + B2 + B3 + B4 / 3, 3), Rnd(H2 / 3 + H1, 3), 0, 0);
    if (H1 > 0.001) {
        const double width = B1 + B2 + B3 + B4;
        Weight.Add(title(), 1, width, H1, L, 1, 0, Gc, 0, Rnd(width * 0.5, 3), Rnd(H1 * 0.5, 3), 0, 0);
    }
    SumWcItems(Weight);
}

void clsWsf::MakeWsfItems()
{
    Weight.Clear();
    const double theta = std::atan(Div(B2, H2));
    // Water and soil depths are both measured from the top of the toe slab, and levels below it
    // count as 0.
    const double c = std::max(Hwf - H1, 0.0);
    const double d = std::max(Hs - H1, 0.0);
    if (d > 0.001) {
        // Splits the soil into hd above the water and hw below it. With Hs = 2, H1 = 0.5 and Hwf =
        // 1, d is 1.5 and c is 0.5, so hd = 1 and hw = 0.5; water above the soil surface gives hd
        // = 0 and hw = d.
        double hd = d - c;
        if (hd < 0)
            hd = 0;
        const double hw = d - hd;
        const double wd = Rnd(hd * std::tan(theta), 3);
        const double ww = Rnd(hw * std::tan(theta), 3);
        // The soil above the water also stands over the batter width ww already gained below it,
        // so its rectangle is wider than the toe.
        const double bd = ww + B1;
        const char* const titles[] = {"(a)", "(b)", "(c)", "(d)"};
        int n = 0;
        if (hd > 0.001 && wd > 0.001)
            Weight.Add(titles[n++], 2, wd, hd, L, 1, 0, Gs, 0, Rnd(wd / 3 + bd, 3),
                       Rnd(hw + H1 + 2.0 / 3 * hd, 3), 0, 0);
        if (hd > 0.001 && bd > 0.001)
            Weight.Add(titles[n++], 1, bd, hd, L, 1, 0, Gs, 0, Rnd(bd * 0.5, 3), Rnd(hw + H1 + hd * 0.5, 3),
                       0, 0);
        if (hw > 0.001 && ww > 0.001)
            Weight.Add(titles[n++], 2, ww, hw, L, 1, 0, Gsat, 0, Rnd(ww / 3 + B1, 3),
                       Rnd(2.0 / 3 * hw + H1, 3), 0, 0);
        if (hw > 0.001 && B1 > 0.001)
            Weight.Add(titles[n++], 1, B1, hw, L, 1, 0, Gsat, 0, Rnd(B1 * 0.5, 3), Rnd(hw * 0.5 + H1, 3), 0,
                       0);
    }
    SumWsfItems(Weight);
}

namespace {

void SetWeightInputs(WeightTable& w, int condition, double kh, const CInpKeijyo& k, const CInpZairyo& z)
{
    w.SetOrigin(0);
    w.Kh = kh;
    w.KV = 0;
    w.H1 = k.H1;
    w.H2 = k.H2;
    w.B1 = k.B1;
    w.B2 = k.B2;
    w.B3 = k.B3;
    w.B4 = k.B4;
    w.L = 1;
    w.Hwf = condition == 1 ? k.Hwf : k.Hwfe;
    w.Hwb = condition == 1 ? k.Hwb : k.Hwbe;
    w.Hs = k.Hs;
    w.Gc = z.Gc;
    w.Gs = z.Gsf;
    w.Gsat = z.Gsatf;
}

} // namespace

void CalcWc()
{
    static const char* const step = "躯体自重の計算";
    const CInpKeijyo& k = InputKeijyo(step);
    const CInpZairyo& z = InputZairyo(step);
    const CInpJyoken& j = InputJyoken(step);
    for (int i = 1; i <= 2; ++i) {
        auto wc = MakeShared<clsWc>();
        Globals().ResWc[i] = wc;
        SetWeightInputs(*wc, i, i == 1 ? 0.0 : j.Kh, k, z);
        wc->Calc();
        if (wc->Error != 0)
            throw StepFailure(step, "躯体の形状から重量を計算できません。");
    }
}

void CalcWsf()
{
    static const char* const step = "前面土砂重量の計算";
    const CInpKeijyo& k = InputKeijyo(step);
    const CInpZairyo& z = InputZairyo(step);
    // Both tables are replaced before the check below, so a wall without front soil ends with
    // empty tables and zero weights, not with results of an earlier run.
    Globals().ResWsf[1] = MakeShared<clsWsf>();
    Globals().ResWsf[2] = MakeShared<clsWsf>();
    if (!(k.Hs - k.H1 >= 0.001 && k.B1 >= 0.001))
        return;
    for (int i = 1; i <= 2; ++i) {
        clsWsf& wsf = *Globals().ResWsf[i];
        // The soil gets no seismic coefficient in either condition; its two tables can differ only
        // through the front water level.
        SetWeightInputs(wsf, i, 0.0, k, z);
        wsf.Calc();
        if (wsf.Error != 0)
            throw StepFailure(step, "前面土砂の形状から重量を計算できません（たて壁の高さが 0 です）。");
    }
}

} // namespace kelpo
