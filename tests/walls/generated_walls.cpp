/*
 * Turns a seed into the complete input of one retaining wall in a ProgramRecord and can run
 * CalcMain on it. MakeWall installs fresh input objects and fills them group by group from one
 * Picker. The shape is drawn before the shear key, the given pressures and the external loads
 * because these take their limits from its dimensions. The crowded variant runs MakeWall first,
 * then overwrites parts of the result from a second Picker and sets the dependent InpFlg values
 * again. The seed searches build each candidate in the program-wide record, so each one replaces
 * the wall before it.
 */
#include "tests/walls/generated_walls.h"

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "tests/walls/wall_picker.h"

#include <algorithm>
#include <cmath>

namespace kelpo::test_walls {

namespace {

// A draw added or removed here shifts the numbers of all later groups too, since they share p.
void Conditions(Picker& p, CInpJyoken& j, CInpQa& q)
{
    j.Title = "生成壁";
    const double kh[] = {0, 0, 0.1, 0.12, 0.15, 0.18, 0.2, 0.25};
    j.Kh = kh[p.Choice(8)];
    j.N = p.Chance(80) ? 6.0 : p.Steps(3, 6, 0.5);
    j.Ne = p.Chance(80) ? 3.0 : p.Steps(2, 3, 0.5);
    j.Fa = p.Chance(80) ? 1.5 : p.Steps(1.2, 2.0, 0.1);
    j.Fae = p.Chance(80) ? 1.2 : p.Steps(1.0, 1.5, 0.1);
    j.Myu = p.Steps(0.4, 0.7, 0.1);
    j.CB = p.Chance(75) ? 0 : p.Steps(1, 20, 0.5);
    j.IsPp = p.Chance(30) ? 2 : 1;
    j.D = p.Steps(0, 1.5, 0.05);

    q.Siji = p.Chance(60) ? 1 : 2;
    q.Qa = p.Steps(100, 600, 5);
    q.Qae = q.Qa * 1.5;
    q.C = p.Chance(60) ? 0 : p.Steps(1, 30, 0.5);
    q.Fai = p.Steps(20, 40, 0.5);
    q.G1 = p.Steps(16, 21, 0.5);
    q.G2 = p.Steps(9, 20, 0.5);
    q.Df = p.Steps(0, 2, 0.05);
}

void Materials(Picker& p, CInpZairyo& z)
{
    z.Gs = p.Steps(16, 21, 0.5);
    z.Gsat = z.Gs + 1;
    // Follows from Gs without a draw of its own: Gs 18 gives Gsat 19 and Gsd 10.
    z.Gsd = z.Gsat - 9.0;
    z.Fai = p.Steps(25, 40, 0.5);
    z.C = p.Chance(75) ? 0 : p.Steps(1, 15, 0.5);
    z.Gsf = p.Steps(16, 21, 0.5);
    z.Gsatf = z.Gsf + 1;
    z.Gsdf = z.Gsatf - 9.0;
    z.Faif = p.Steps(25, 40, 0.5);
    z.Cf = p.Chance(80) ? 0 : p.Steps(1, 15, 0.5);
    z.Gc = p.Chance(80) ? 23 : p.Steps(22.5, 24.5, 0.5);
    z.Sck = p.Chance(70) ? 18 : 24;
    z.Sca = z.Sck == 18 ? 4.5 : 5.5;
    z.Scat = p.Chance(70) ? 0.23 : p.Steps(0.2, 0.3, 0.005);
    z.Tca = p.Chance(70) ? 0.33 : p.Steps(0.3, 0.4, 0.005);
    z.Scae = z.Sca * 1.5;
    // A step of 0.005 times 1.5 can need a fourth decimal (0.205 gives 0.3075), so the product is
    // rounded to three.
    z.Scate = std::round(z.Scat * 1.5 * 1000) / 1000;
    z.Tcae = std::round(z.Tca * 1.5 * 1000) / 1000;
    z.Gw = p.Chance(90) ? 10 : 9.8;
}

void Shape(Picker& p, CInpKeijyo& k)
{
    k.H2 = p.Steps(1.5, 8, 0.05);
    k.H1 = p.Chance(85) ? p.Steps(0.3, 1.0, 0.05) : 0;
    // Without a slab thickness H1 there is no toe: B1 stays 0 and nothing is drawn for it.
    k.B1 = k.H1 > 0 && p.Chance(70) ? p.Steps(0.2, 1.2, 0.05) : 0;
    k.B2 = p.Chance(20) ? 0 : p.Steps(0, 0.3, 0.01) * k.H2;
    // The share of H2 has more decimals than a typed width: 0.12 of 4.35 is 0.522 and becomes
    // 0.52.
    k.B2 = std::round(k.B2 * 100) / 100;
    k.B3 = p.Steps(0.3, 0.8, 0.05);
    k.B4 = std::round(p.Steps(0.1, 0.5, 0.01) * k.H2 * 100) / 100;
    const double top = k.H1 + k.H2;
    k.Hs = p.Chance(40) ? 0 : p.Steps(0, std::min(2.0, top / 2), 0.05);
    if (p.Chance(35)) {
        k.Hwb = p.Steps(0, top * 0.6, 0.05);
        k.Hwf = p.Steps(0, k.Hwb, 0.05);
        k.Hwbe = p.Steps(0, k.Hwb, 0.05);
        // Keeps the fourth level at or below both Hwf and Hwbe: with Hwb 2.0, Hwf 1.5 and Hwbe 1.2
        // it is 1.2.
        k.Hwfe = std::min(k.Hwf, k.Hwbe);
    }
}

void Embankment(Picker& p, CInpMorido& m)
{
    m.Morido = 1 + p.Choice(3);
    if (m.Morido == 2)
        m.N = p.Steps(1.5, 5, 0.1);
    m.Q = p.Chance(70) ? p.Steps(0, 20, 0.5) : 0;
    m.X = p.Chance(70) ? 0 : p.Steps(0, 3, 0.05);
    // Capped by Q, so a wall drawn with Q = 0 has Qe = 0 as well.
    m.Qe = p.Chance(50) ? 0 : std::min(m.Q, p.Steps(0, 10, 0.5));
    m.xe = m.X;
    if (m.Morido == 3) {
        m.X1 = p.Steps(0, 2, 0.05);
        m.X2 = p.Steps(0.5, 5, 0.05);
        m.Ho = p.Steps(0.3, 3, 0.05);
        m.Q1 = p.Chance(80) ? 0 : p.Steps(0, 10, 0.5);
        m.Q2 = p.Chance(80) ? 0 : p.Steps(0, 10, 0.5);
        m.Q3 = p.Steps(0, 20, 0.5);
        m.Q1e = 0;
        m.Q2e = 0;
        m.Q3e = p.Chance(50) ? 0 : std::min(m.Q3, p.Steps(0, 10, 0.5));
    }
}

void ShearKey(Picker& p, const CInpKeijyo& k, CInpTokki& t)
{
    const double base = k.B1 + k.B2 + k.B3 + k.B4;
    if (k.H1 <= 0 || !p.Chance(30))
        return;
    // The narrowest key (0.3 m) may take at most a third of the base, to the step.
    if (base / 3 < 0.3 - 0.05 / 2)
        return;
    t.IsTokki = 1;
    t.B = p.Steps(0.3, std::min(0.8, base / 3), 0.05);
    t.h = p.Steps(0.2, 0.8, 0.05);
    // The offset leaves room for the key's own width: on a base of 1.5 a key 0.4 wide starts at
    // 1.1 at the furthest.
    t.X = p.Steps(0, base - t.B, 0.05);
    t.Fai = p.Steps(25, 40, 0.5);
    t.C = p.Chance(70) ? 0 : p.Steps(1, 20, 0.5);
    t.Myu = p.Steps(0.4, 0.7, 0.05);
    t.CB = p.Chance(80) ? 0 : p.Steps(1, 10, 0.5);
}

// sp is zero-based: sp[0] is InpSp[1] and sp[1] is InpSp[2]. Both are filled only when Method
// comes out as 2.
void Method(Picker& p, const CInpKeijyo& k, CInpSpMethod& s, CInpSp* sp[2])
{
    s.Method = p.Chance(85) ? 1 : 2;
    s.Bunpu = 1 + p.Choice(3);
    if (p.Chance(25)) {
        s.DeltaSW = 2;
        s.Delta1 = p.Steps(0, 25, 0.5);
        s.Delta2 = p.Steps(0, s.Delta1, 0.5);
    }
    if (s.Method != 2)
        return;
    const double height = k.H1 + k.H2;
    for (int c = 0; c < 2; ++c) {
        CInpSp& d = *sp[c];
        d.Xp = k.B1 + k.B2 + k.B3 + k.B4;
        d.h = height;
        // Slope of the back from B4 over H2, in degrees to two decimals: 1.0 over 4.0 gives 14.04.
        d.Jei = std::round(std::atan2(k.B4, k.H2) * 180 / 3.141592654 * 100) / 100;
        d.Delta = p.Steps(0, 25, 0.5);
        const int layers = 1 + p.Choice(4);
        double left = height;
        double pressure = p.Steps(0, 10, 0.5);
        for (int i = 1; i <= layers && left > 0.1; ++i) {
            // The last layer takes all that is left, so the layers add up to the full height: of
            // 4.0 in two layers, a first one of 1.5 leaves 2.5.
            const double h = i == layers ? left : std::min(left, p.Steps(0.1, height / layers, 0.05));
            const double next = pressure + p.Steps(0, 12, 0.5) * h + (c == 1 ? 2.0 : 0.0);
            d.Pa.Add(std::round(h * 100) / 100, 0, pressure, std::round(next * 100) / 100);
            // The rounded value is carried on, so the next layer starts at exactly the pressure
            // where this one ended.
            pressure = std::round(next * 100) / 100;
            left = std::round((left - h) * 100) / 100;
        }
    }
}

void OtherLoads(Picker& p, const CInpKeijyo& k, CInpSonota& s)
{
    if (!p.Chance(30))
        return;
    const char* names[] = {"防護柵", "衝突荷重", "地震時慣性力", "載荷", "遮音壁"};
    const int count = 1 + p.Choice(4);
    const double base = k.B1 + k.B2 + k.B3 + k.B4;
    for (int i = 0; i < count; ++i) {
        const double pv = p.Chance(50) ? p.Steps(0, 20, 0.05) : 0;
        const double ph = p.Chance(50) ? p.Steps(-5, 15, 0.05) : 0;
        // Names are drawn independently, so one wall can carry the same name twice. The load may
        // act up to 1 m above the crest.
        s.Gairyoku.Add(names[p.Choice(5)], pv, ph, p.Steps(0, base, 0.05), p.Steps(0, k.H1 + k.H2 + 1, 0.05),
                       p.Choice(3));
    }
}

// The longest tables and most load cases a wall can print: a seismic design with
// water behind and in front of the wall (four load cases: each condition with and
// without buoyancy), a toe slab, ten external loads, and by the seed one of three
// earth pressures: a given distribution of ten thin layers (twenty pieces), the
// non-linear distribution (up to fifty pieces), or trial wedges with the front soil's
// passive resistance.
void Crowd(Picker& p, std::uint32_t seed, ProgramRecord& g)
{
    CInpJyoken& j = *g.InpJyoken;
    CInpKeijyo& k = *g.InpKeijyo;
    j.Kh = p.Steps(0.1, 0.25, 0.01);
    // H1 and B1 are drawn only where MakeWall left them out. The base can therefore only grow, and
    // a shear key already placed still lies under it.
    if (k.H1 <= 0)
        k.H1 = p.Steps(0.3, 1.0, 0.05);
    if (k.B1 <= 0)
        k.B1 = p.Steps(0.2, 1.2, 0.05);
    const double top = k.H1 + k.H2;
    // The lower bounds keep all four water levels above zero, which the extra load cases depend
    // on.
    k.Hwb = p.Steps(top * 0.2, top * 0.6, 0.05);
    k.Hwf = p.Steps(0.05, k.Hwb, 0.05);
    k.Hwbe = p.Steps(0.05, k.Hwb, 0.05);
    k.Hwfe = std::min(k.Hwf, k.Hwbe);

    CInpSpMethod& s = *g.InpSpMethod;
    // Seed 9 gets the given distribution, seed 10 Bunpu 3 and seed 11 the wedges with IsPp 2.
    switch (seed % 3) {
    case 0: {
        s.Method = 2;
        for (int c = 1; c <= 2; ++c) {
            CInpSp& d = *g.InpSp[c];
            // Drops layers MakeWall may have added; Add would otherwise put the ten new ones after
            // them.
            d = CInpSp{};
            d.Xp = k.B1 + k.B2 + k.B3 + k.B4;
            d.h = top;
            d.Jei = std::round(std::atan2(k.B4, k.H2) * 180 / 3.141592654 * 100) / 100;
            d.Delta = p.Steps(0, 25, 0.5);
            // Ten layers over the height, each a trapezoid: two pieces a layer.
            const double h = std::floor(top / 10 * 100) / 100;
            double pressure = p.Steps(0.5, 5, 0.5);
            for (int i = 1; i <= 10; ++i) {
                // Rounding h down leaves a remainder for the tenth layer: a height of 4.57 gives
                // nine layers of 0.45 and a last one of 0.52.
                const double layer = i == 10 ? std::round((top - 9 * h) * 100) / 100 : h;
                // The pressure rises by at least 1 in each layer, so no layer becomes a plain
                // rectangle.
                const double next = pressure + p.Steps(1, 6, 0.5) + (c == 2 ? 1.0 : 0.0);
                d.Pa.Add(layer, 0, pressure, next);
                pressure = next;
            }
        }
        break;
    }
    case 1:
        s.Method = 1;
        s.Bunpu = 3;
        break;
    default:
        s.Method = 1;
        s.Bunpu = 1 + p.Choice(2);
        j.IsPp = 2;
        break;
    }

    CInpSonota& o = *g.InpSonota;
    // Discards the loads from MakeWall so that the count is exactly ten.
    o.Gairyoku = colInpSonota{};
    const double base = k.B1 + k.B2 + k.B3 + k.B4;
    for (int i = 0; i < 10; ++i)
        o.Gairyoku.Add("外力" + std::to_string(i + 1), p.Steps(0, 10, 0.05), p.Steps(-2, 5, 0.05),
                       p.Steps(0, base, 0.05), p.Steps(0, top, 0.05), p.Choice(3));
}

} // namespace

void MakeWall(std::uint32_t seed, ProgramRecord& g)
{
    // New objects rather than reused ones, so no layer, load or option of an earlier wall survives
    // in g.
    g.InpJyoken = std::make_shared<CInpJyoken>();
    g.InpQa = std::make_shared<CInpQa>();
    g.InpZairyo = std::make_shared<CInpZairyo>();
    g.InpKeijyo = std::make_shared<CInpKeijyo>();
    g.InpMorido = std::make_shared<CInpMorido>();
    g.InpTokki = std::make_shared<CInpTokki>();
    g.InpSpMethod = std::make_shared<CInpSpMethod>();
    g.InpSp[1] = std::make_shared<CInpSp>();
    g.InpSp[2] = std::make_shared<CInpSp>();
    g.InpSonota = std::make_shared<CInpSonota>();

    // Unsigned arithmetic wraps, and the odd multiplier gives different seeds different Picker
    // seeds.
    Picker p(seed * 2654435761u + 12345u);
    Conditions(p, *g.InpJyoken, *g.InpQa);
    Materials(p, *g.InpZairyo);
    Shape(p, *g.InpKeijyo);
    Embankment(p, *g.InpMorido);
    ShearKey(p, *g.InpKeijyo, *g.InpTokki);
    CInpSp* sp[2] = {g.InpSp[1].get(), g.InpSp[2].get()};
    Method(p, *g.InpKeijyo, *g.InpSpMethod, sp);
    OtherLoads(p, *g.InpKeijyo, *g.InpSonota);

    g.InpJyoken->InpFlg = g.InpQa->InpFlg = g.InpZairyo->InpFlg = g.InpKeijyo->InpFlg = true;
    g.InpMorido->InpFlg = g.InpSpMethod->InpFlg = true;
    g.InpTokki->InpFlg = g.InpTokki->IsTokki != 0;
    // Must follow Method(), which decides whether the two given distributions are in use.
    g.InpSp[1]->InpFlg = g.InpSp[2]->InpFlg = g.InpSpMethod->Method != 1;
    g.InpSonota->InpFlg = g.InpSonota->Gairyoku.Count() > 0;
}

void MakeCrowdedWall(std::uint32_t seed, ProgramRecord& g)
{
    MakeWall(seed, g);
    // A different multiplier and offset, so these draws do not simply repeat those of MakeWall.
    Picker p(seed * 2246822519u + 54321u);
    Crowd(p, seed, g);
    g.InpTokki->InpFlg = g.InpTokki->IsTokki != 0;
    // Crowd may have changed Method in either direction, so the flags set by MakeWall can be out
    // of date.
    g.InpSp[1]->InpFlg = g.InpSp[2]->InpFlg = g.InpSpMethod->Method != 1;
    g.InpSonota->InpFlg = true;
}

bool MakeAndCalculate(std::uint32_t seed)
{
    MakeWall(seed, Globals());
    return CalcMain();
}

bool MakeAndCalculateCrowded(std::uint32_t seed)
{
    MakeCrowdedWall(seed, Globals());
    return CalcMain();
}

namespace {

// Ends only once count seeds have passed. If seed 2 is refused, three seeds from 1 on can be 1, 3
// and 4; to continue the series, start at the last seed plus one. With count 0 the record is left
// untouched.
std::vector<std::uint32_t> SeedsThatCalculate(int count, std::uint32_t firstSeed, bool (*makeAndCalculate)(std::uint32_t))
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t s = firstSeed; static_cast<int>(seeds.size()) < count; ++s)
        if (makeAndCalculate(s))
            seeds.push_back(s);
    return seeds;
}

} // namespace

std::vector<std::uint32_t> CalculatedWallSeeds(int count, std::uint32_t firstSeed)
{
    return SeedsThatCalculate(count, firstSeed, MakeAndCalculate);
}

// The crowded wall of a seed is calculated afresh, so a seed accepted by CalculatedWallSeeds need
// not appear here.
std::vector<std::uint32_t> CalculatedCrowdedWallSeeds(int count, std::uint32_t firstSeed)
{
    return SeedsThatCalculate(count, firstSeed, MakeAndCalculateCrowded);
}

std::string WallName(std::uint32_t seed) { return "wall " + std::to_string(seed); }

std::string CrowdedWallName(std::uint32_t seed) { return "crowded wall " + std::to_string(seed); }

} // namespace kelpo::test_walls
