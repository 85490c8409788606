#include "tests/walls/limit_walls.h"

#include "calc/stability/antei.h"
#include "calc/stability/calc_main.h"
#include "calc/stability/stem.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "tests/walls/generated_walls.h"
#include "tests/walls/wall_picker.h"

#include <algorithm>
#include <cmath>

namespace kelpo::test_walls {

namespace {

// The largest force a load row takes (kN/m), and the two decimals it is typed with.
constexpr double kLargestLoad = 999.99;

double Typed(double v) { return std::clamp(std::round(v * 100) / 100, -kLargestLoad, kLargestLoad); }

double BaseWidth(const CInpKeijyo& k) { return k.B1 + k.B2 + k.B3 + k.B4; }

void AddLoad(ProgramRecord& g, const char* name, double pv, double ph, double x, double y, long tekiyou)
{
    g.InpSonota->Gairyoku.Add(name, Typed(pv), Typed(ph), std::round(x * 100) / 100, std::round(y * 100) / 100,
                              tekiyou);
    g.InpSonota->InpFlg = true;
}

// The normal case without buoyancy of the wall as it stands, or null when the
// calculation refuses the wall.
const clsAntei* NormalCase()
{
    if (!CalcMain())
        return nullptr;
    return Globals().ResAntei[1].get();
}

// A vertical load at the heel, of both conditions, that takes the normal case's
// resultant to x1 from the toe (as near as a load typed to two decimals can).
void LoadTheHeel(ProgramRecord& g, const clsAntei& a, double x1, double extraV = 0, double extraM = 0)
{
    const double B = BaseWidth(*g.InpKeijyo);
    const double v = a.V + extraV;
    const double m = a.Mx - a.My + extraM;
    const double pv = (x1 * v - m) / (B - x1);
    if (pv > 0)
        AddLoad(g, "後趾荷重", pv, 0, B, 0, 2);
}

void HeelSide(Picker& p, ProgramRecord& g)
{
    if (const clsAntei* a = NormalCase())
        LoadTheHeel(g, *a, BaseWidth(*g.InpKeijyo) * p.Steps(0.72, 0.92, 0.01));
}

// Two horizontal loads of the normal condition, at the crest and at 1 m, add the
// overturning moment that puts e of the normal case one or two millimetres past ea.
void PastEa(Picker& p, ProgramRecord& g)
{
    const clsAntei* a = NormalCase();
    if (!a)
        return;
    const CInpKeijyo& k = *g.InpKeijyo;
    const double x1 = BaseWidth(k) / 2 - a->Ea - (1 + p.Choice(2)) * 0.001;
    if (x1 <= 0.01)
        return;
    const double moment = a->Mx - a->My - x1 * a->V;
    const double top = std::round((k.H1 + k.H2) * 100) / 100;
    const double far = std::trunc(moment / top * 100) / 100;
    AddLoad(g, "水平荷重1", 0, far, 0, top, 0);
    AddLoad(g, "水平荷重2", 0, moment - far * top, 0, 1, 0);
}

// A horizontal load toward the backfill on the stem, of both conditions, that puts
// the stem's resultant behind its middle by `sixths` sixths of its width.
void BendTheStemBack(Picker& p, ProgramRecord& g, double lo, double hi)
{
    if (!NormalCase())
        return;
    const CTate& t = *Globals().ResTate[1];
    if (!(t.Vo > 1))
        return;
    const CInpKeijyo& k = *g.InpKeijyo;
    const double x = t.B / 2 + p.Steps(lo, hi, 0.05) * t.B / 6;
    const double y = std::round((k.H1 + k.H2 * p.Steps(0.5, 0.9, 0.05)) * 100) / 100;
    AddLoad(g, "衝突荷重", 0, (t.Mx - t.My - x * t.Vo) / (y - k.H1), 0, y, 2);
}

// A toe slab, a load on it, and the contact lifted off it by a load at the heel.
void ToeBentDown(Picker& p, ProgramRecord& g)
{
    CInpKeijyo& k = *g.InpKeijyo;
    if (k.B1 < 0.3)
        k.B1 = p.Steps(0.5, 1.2, 0.05);
    if (k.H1 < 0.3)
        k.H1 = p.Steps(0.4, 0.8, 0.05);
    const clsAntei* a = NormalCase();
    if (!a)
        return;
    const double B = BaseWidth(k);
    const double pv = Typed(p.Steps(5, 30, 0.5));
    const double x = std::round(k.B1 / 2 * 100) / 100;
    AddLoad(g, "つま先荷重", pv, 0, x, 0, 2);
    LoadTheHeel(g, *a, B - p.Steps(0.6, 0.9, 0.05) * (B - k.B1) / 3, pv, pv * x);
}

// A key at the heel whose ground has less friction than the base: the plane through
// the ground resists less than the base would, and the key takes a negative force.
void KeyPushedBack(Picker& p, ProgramRecord& g)
{
    CInpKeijyo& k = *g.InpKeijyo;
    if (k.H1 < 0.3)
        k.H1 = p.Steps(0.4, 0.8, 0.05);
    if (BaseWidth(k) < 1.5)
        k.B3 = std::round((k.B3 + 1.5 - BaseWidth(k)) * 100) / 100;
    CInpTokki& t = *g.InpTokki;
    t.IsTokki = 1;
    t.InpFlg = true;
    t.B = p.Steps(0.3, 0.5, 0.05);
    t.h = p.Steps(0.3, 0.6, 0.05);
    t.X = std::round((BaseWidth(k) - t.B) * 100) / 100;
    t.Fai = p.Steps(20, 28, 0.5);
    t.C = 0;
    t.Myu = p.Steps(0.6, 0.7, 0.05);
    t.CB = 0;
}

void WaterUnderAShortToe(Picker& p, ProgramRecord& g)
{
    CInpKeijyo& k = *g.InpKeijyo;
    k.B1 = p.Steps(0.2, 0.4, 0.05);
    k.H1 = p.Steps(0.3, 0.6, 0.05);
    k.Hs = 0;
    const double top = k.H1 + k.H2;
    k.Hwb = p.Steps(top * 0.3, top * 0.6, 0.05);
    k.Hwf = p.Steps(k.H1 + 0.1, std::max(k.H1 + 0.1, std::min(k.Hwb, k.H1 + 1.5)), 0.05);
    k.Hwbe = k.Hwb;
    k.Hwfe = std::min(k.Hwf, k.Hwbe);
    if (g.InpJyoken->Kh <= 0)
        g.InpJyoken->Kh = 0.15;
}

// Upward loads of both conditions, together lifting up to nine tenths of the normal
// case's vertical sum, somewhere along the base.
void UpwardLoads(Picker& p, ProgramRecord& g)
{
    const clsAntei* a = NormalCase();
    if (!a)
        return;
    const double B = BaseWidth(*g.InpKeijyo);
    const int count = 1 + p.Choice(2);
    const double lift = p.Steps(0.3, 0.9, 0.05) * a->V / count;
    for (int i = 0; i < count; ++i)
        AddLoad(g, "揚力", -lift, 0, p.Steps(0, B, 0.05), 0, 2);
}

const char* const kKindNames[kLimitKinds] = {"heel side",        "past ea",         "stem bent back",
                                             "stem bent gently", "toe bent down",   "key pushed back",
                                             "water under a short toe", "upward loads"};

} // namespace

LimitKind LimitKindOf(std::uint32_t seed) { return static_cast<LimitKind>(seed % kLimitKinds); }

void MakeLimitWall(std::uint32_t seed)
{
    ProgramRecord& g = Globals();
    MakeWall(seed, g);
    Picker p(seed * 2654435769u + 777u);
    switch (LimitKindOf(seed)) {
    case LimitKind::HeelSide:
        HeelSide(p, g);
        break;
    case LimitKind::PastEa:
        PastEa(p, g);
        break;
    case LimitKind::StemBentBack:
        BendTheStemBack(p, g, 1.3, 2.5);
        break;
    case LimitKind::StemBentBackGently:
        BendTheStemBack(p, g, 0.2, 0.8);
        break;
    case LimitKind::ToeBentDown:
        ToeBentDown(p, g);
        break;
    case LimitKind::KeyPushedBack:
        KeyPushedBack(p, g);
        break;
    case LimitKind::WaterUnderAShortToe:
        WaterUnderAShortToe(p, g);
        break;
    case LimitKind::UpwardLoads:
        UpwardLoads(p, g);
        break;
    }
}

bool MakeAndCalculateLimit(std::uint32_t seed)
{
    MakeLimitWall(seed);
    return CalcMain();
}

std::vector<std::uint32_t> CalculatedLimitWallSeeds(int count, std::uint32_t firstSeed)
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t s = firstSeed; static_cast<int>(seeds.size()) < count; ++s)
        if (MakeAndCalculateLimit(s))
            seeds.push_back(s);
    return seeds;
}

std::string LimitWallName(std::uint32_t seed)
{
    return "limit wall " + std::to_string(seed) + " (" + kKindNames[seed % kLimitKinds] + ")";
}

double MakeLiftedWall(std::uint32_t seed)
{
    ProgramRecord& g = Globals();
    MakeWall(seed, g);
    CInpKeijyo& k = *g.InpKeijyo;
    k.Hwf = k.Hwb = k.Hwfe = k.Hwbe = 0;
    const clsAntei* a = NormalCase();
    if (!a)
        return -1;
    const double v = a->V;
    double lift = std::trunc(v * 100) / 100;
    // A load row takes at most 999.99: the rest in a second row.
    while (lift > 0) {
        const double row = std::min(lift, kLargestLoad);
        AddLoad(g, "揚力", -row, 0, BaseWidth(k) / 2, 0, 0);
        lift = std::round((lift - row) * 100) / 100;
    }
    return v - std::trunc(v * 100) / 100;
}

} // namespace kelpo::test_walls
