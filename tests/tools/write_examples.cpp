// Writes the example designs of examples/ as .klp files into the given folder.
//
//   write_examples <folder>
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"

#include <functional>
#include <iostream>
#include <string>

namespace {

using namespace kelpo;

// A wall 4.6 m high with a toe slab, a shear key, water on both sides, front soil
// counted for passive resistance, and a seismic case.
void KeyToeWaterSeismic(ProgramRecord& g)
{
    CInpJyoken& j = *g.InpJyoken;
    j.Title = "突起・前趾付き擁壁（水位・地震時）";
    j.Kh = 0.15;
    j.IsPp = 2;
    j.D = 0.5;
    CInpQa& q = *g.InpQa;
    q.Siji = 1;
    q.Qa = 300;
    q.Qae = 450;
    CInpKeijyo& k = *g.InpKeijyo;
    k.H1 = 0.6;
    k.H2 = 4.0;
    k.B1 = 0.8;
    k.B2 = 0.8;
    k.B3 = 0.5;
    k.B4 = 1.4;
    k.Hs = 1.5;
    k.Hwf = 1.0;
    k.Hwb = 2.0;
    k.Hwfe = 1.0;
    k.Hwbe = 1.5;
    CInpMorido& m = *g.InpMorido;
    m.Morido = 1;
    m.Q = 10;
    m.Qe = 5;
    CInpTokki& t = *g.InpTokki;
    t.IsTokki = 1;
    t.X = 1.6;
    t.B = 0.6;
    t.h = 0.5;
    t.Fai = 35;
    t.C = 0;
    t.Myu = 0.6;
    g.InpSpMethod->Method = 1;
    g.InpSpMethod->Bunpu = 2;
}

// A plain gravity wall behind a sloping embankment, earth pressure by the non-linear
// distribution from ten trial wedges.
void NonLinear(ProgramRecord& g)
{
    CInpJyoken& j = *g.InpJyoken;
    j.Title = "非線形土圧分布の重力式擁壁";
    j.Kh = 0.12;
    CInpQa& q = *g.InpQa;
    q.Siji = 2;
    q.C = 0;
    q.Fai = 32;
    q.G1 = 19;
    q.G2 = 18;
    q.Df = 0.8;
    CInpZairyo& z = *g.InpZairyo;
    z.Fai = 32;
    z.C = 5;
    CInpKeijyo& k = *g.InpKeijyo;
    k.H1 = 0.5;
    k.H2 = 3.5;
    k.B1 = 0.4;
    k.B2 = 0.6;
    k.B3 = 0.5;
    k.B4 = 1.3;
    k.Hs = 0.8;
    CInpMorido& m = *g.InpMorido;
    m.Morido = 3;
    m.X1 = 0.5;
    m.X2 = 3.0;
    m.Ho = 1.0;
    m.Q1 = 0;
    m.Q2 = 0;
    m.Q3 = 10;
    m.Q3e = 5;
    g.InpSpMethod->Method = 1;
    g.InpSpMethod->Bunpu = 3;
}

// A wall without a toe slab, earth pressure given as distributions, and external
// loads of a guard fence and a collision force.
void GivenWithLoads(ProgramRecord& g)
{
    CInpJyoken& j = *g.InpJyoken;
    j.Title = "土圧分布を与えた擁壁（その他外力）";
    j.Kh = 0.2;
    j.CB = 5;
    CInpQa& q = *g.InpQa;
    q.Siji = 1;
    q.Qa = 250;
    q.Qae = 375;
    CInpKeijyo& k = *g.InpKeijyo;
    k.H1 = 0.5;
    k.H2 = 3.0;
    k.B1 = 0;
    k.B2 = 0.45;
    k.B3 = 0.6;
    k.B4 = 1.45;
    k.Hs = 0.5;
    g.InpSpMethod->Method = 2;
    const double pa[2][2][2] = {{{0, 20.5}, {20.5, 31.0}}, {{5.0, 32.0}, {32.0, 45.5}}};
    for (int c = 1; c <= 2; ++c) {
        CInpSp& sp = *g.InpSp[c];
        sp.Xp = 2.5;
        sp.h = 3.5;
        sp.Jei = 25.79;
        sp.Delta = c == 1 ? 20 : 15;
        sp.Pa.Add(2.5, 0, pa[c - 1][0][0], pa[c - 1][0][1]);
        sp.Pa.Add(1.0, 0, pa[c - 1][1][0], pa[c - 1][1][1]);
    }
    CInpSonota& s = *g.InpSonota;
    s.Gairyoku.Add("防護柵", 1.5, 0, 0.9, 0, 2);
    s.Gairyoku.Add("衝突荷重", 0, 10.0, 0, 4.5, 0);
    s.Gairyoku.Add("地震時慣性力", 0, 2.0, 0, 4.0, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_examples <folder>\n";
        return 1;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        std::function<void(ProgramRecord&)> fill;
    } designs[] = {
        {"key_toe_water_seismic.klp", KeyToeWaterSeismic},
        {"non_linear_pressure.klp", NonLinear},
        {"given_pressure_loads.klp", GivenWithLoads},
    };
    for (const auto& d : designs) {
        ResetInputData();
        ProgramRecord& g = Globals();
        g.InpJyoken->InpFlg = g.InpQa->InpFlg = g.InpZairyo->InpFlg = g.InpKeijyo->InpFlg = true;
        g.InpMorido->InpFlg = g.InpSpMethod->InpFlg = true;
        d.fill(g);
        g.InpTokki->InpFlg = g.InpTokki->IsTokki != 0;
        g.InpSp[1]->InpFlg = g.InpSp[2]->InpFlg = g.InpSpMethod->Method != 1;
        g.InpSonota->InpFlg = g.InpSonota->Gairyoku.Count() > 0;
        long err = 0;
        const std::string path = folder + "/" + d.name;
        if (!SaveInputFile(path, err)) {
            std::cerr << "cannot write " << path << " (error " << err << ")\n";
            return 2;
        }
    }
    return 0;
}
