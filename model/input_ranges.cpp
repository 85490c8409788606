#include "model/input_ranges.h"

#include "model/globals.h"
#include "model/input_groups.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace kelpo {

namespace ir = input_range;

int PictureDecimals(const InputRange& r)
{
    const char* point = std::strchr(r.picture, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

namespace {

std::string Fixed(double v, int decimals)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

// The value as the file carries it: shortest exact text.
std::string Shortest(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

struct Field {
    std::string name;
    const InputRange* range;
    double value;
};

std::vector<Field> Fields(const ProgramRecord& g)
{
    std::vector<Field> f;
    if (const CInpJyoken* j = g.InpJyoken.get()) {
        f.push_back({"設計条件：設計水平震度 Kh", &ir::Kh, j->Kh});
        f.push_back({"設計条件：許容偏心量 B/n の n（常時）", &ir::N, j->N});
        f.push_back({"設計条件：許容偏心量 B/n の n（地震時）", &ir::N, j->Ne});
        f.push_back({"設計条件：滑動の安全率（常時）", &ir::Fa, j->Fa});
        f.push_back({"設計条件：滑動の安全率（地震時）", &ir::Fa, j->Fae});
        f.push_back({"設計条件：擁壁底面と基礎地盤の間の摩擦係数 μ", &ir::Myu, j->Myu});
        f.push_back({"設計条件：擁壁底面と基礎地盤の間の粘着力 CB", &ir::CB, j->CB});
        f.push_back({"設計条件：地表面から仮想地表面までの深さ", &ir::D, j->D});
    }
    if (const CInpQa* q = g.InpQa.get()) {
        f.push_back({"許容支持力：常時", &ir::Qa, q->Qa});
        f.push_back({"許容支持力：地震時", &ir::Qa, q->Qae});
        f.push_back({"許容支持力：地盤の粘着力 C", &ir::QaC, q->C});
        f.push_back({"許容支持力：地盤の内部摩擦角 φ", &ir::QaFai, q->Fai});
        f.push_back({"許容支持力：基礎荷重面下の地盤の単位体積重量 γ1", &ir::QaG, q->G1});
        f.push_back({"許容支持力：基礎荷重面より上方の地盤の単位体積重量 γ2", &ir::QaG, q->G2});
        f.push_back({"許容支持力：根入れ深さ Df", &ir::Df, q->Df});
    }
    if (const CInpZairyo* z = g.InpZairyo.get()) {
        f.push_back({"材料：背面土砂の単位体積重量 γ", &ir::SoilWeight, z->Gs});
        f.push_back({"材料：背面土砂の飽和単位体積重量 γsat", &ir::SoilWeight, z->Gsat});
        f.push_back({"材料：背面土砂の水中単位体積重量 γ'", &ir::SoilWeight, z->Gsd});
        f.push_back({"材料：背面土砂の内部摩擦角 φ", &ir::SoilFai, z->Fai});
        f.push_back({"材料：背面土砂の粘着力 C", &ir::SoilC, z->C});
        f.push_back({"材料：前面土砂の単位体積重量 γ", &ir::SoilWeight, z->Gsf});
        f.push_back({"材料：前面土砂の飽和単位体積重量 γsat", &ir::SoilWeight, z->Gsatf});
        f.push_back({"材料：前面土砂の水中単位体積重量 γ'", &ir::SoilWeight, z->Gsdf});
        f.push_back({"材料：前面土砂の内部摩擦角 φ", &ir::SoilFai, z->Faif});
        f.push_back({"材料：前面土砂の粘着力 C", &ir::SoilC, z->Cf});
        f.push_back({"材料：コンクリートの単位体積重量 γc", &ir::Gc, z->Gc});
        f.push_back({"材料：設計基準強度 σck", &ir::Sck, z->Sck});
        f.push_back({"材料：許容曲げ圧縮応力度（常時）", &ir::Sca, z->Sca});
        f.push_back({"材料：許容曲げ引張応力度（常時）", &ir::Sca, z->Scat});
        f.push_back({"材料：許容せん断応力度（常時）", &ir::Tca, z->Tca});
        f.push_back({"材料：許容曲げ圧縮応力度（地震時）", &ir::Sca, z->Scae});
        f.push_back({"材料：許容曲げ引張応力度（地震時）", &ir::Sca, z->Scate});
        f.push_back({"材料：許容せん断応力度（地震時）", &ir::Tca, z->Tcae});
        f.push_back({"材料：水の単位体積重量 γw", &ir::Gw, z->Gw});
    }
    if (const CInpKeijyo* k = g.InpKeijyo.get()) {
        f.push_back({"躯体形状：H1", &ir::Shape, k->H1});
        f.push_back({"躯体形状：H2", &ir::Shape, k->H2});
        f.push_back({"躯体形状：B1", &ir::Shape, k->B1});
        f.push_back({"躯体形状：B2", &ir::Shape, k->B2});
        f.push_back({"躯体形状：B3", &ir::Shape, k->B3});
        f.push_back({"躯体形状：B4", &ir::Shape, k->B4});
        f.push_back({"躯体形状：前面側水位（常時）", &ir::Shape, k->Hwf});
        f.push_back({"躯体形状：背面側水位（常時）", &ir::Shape, k->Hwb});
        f.push_back({"躯体形状：前面側水位（地震時）", &ir::Shape, k->Hwfe});
        f.push_back({"躯体形状：背面側水位（地震時）", &ir::Shape, k->Hwbe});
        f.push_back({"躯体形状：前面土砂高さ Hs", &ir::Shape, k->Hs});
    }
    if (const CInpMorido* m = g.InpMorido.get()) {
        f.push_back({"盛土：盛土勾配 1:n の n", &ir::MoridoN, m->N});
        f.push_back({"盛土：上載荷重の位置 X（常時）", &ir::MoridoX, m->X});
        f.push_back({"盛土：上載荷重 q（常時）", &ir::Surcharge, m->Q});
        f.push_back({"盛土：上載荷重の位置 X（地震時）", &ir::MoridoX, m->xe});
        f.push_back({"盛土：上載荷重 q（地震時）", &ir::Surcharge, m->Qe});
        f.push_back({"盛土：壁背面からの盛土開始位置 X1", &ir::Trapezoid, m->X1});
        f.push_back({"盛土：盛土傾斜部幅 X2", &ir::Trapezoid, m->X2});
        f.push_back({"盛土：盛土高 Ho", &ir::Trapezoid, m->Ho});
        f.push_back({"盛土：上載荷重 q1（常時）", &ir::Surcharge, m->Q1});
        f.push_back({"盛土：上載荷重 q2（常時）", &ir::Surcharge, m->Q2});
        f.push_back({"盛土：上載荷重 q3（常時）", &ir::Surcharge, m->Q3});
        f.push_back({"盛土：上載荷重 q1（地震時）", &ir::Surcharge, m->Q1e});
        f.push_back({"盛土：上載荷重 q2（地震時）", &ir::Surcharge, m->Q2e});
        f.push_back({"盛土：上載荷重 q3（地震時）", &ir::Surcharge, m->Q3e});
    }
    if (const CInpTokki* t = g.InpTokki.get()) {
        f.push_back({"突起：擁壁前面側から突起までの距離 B5", &ir::KeyX, t->X});
        f.push_back({"突起：突起幅 B6", &ir::KeySize, t->B});
        f.push_back({"突起：突起高 H3", &ir::KeySize, t->h});
        f.push_back({"突起：基礎地盤の内部摩擦角 φ", &ir::KeyFai, t->Fai});
        f.push_back({"突起：基礎地盤の粘着力 C", &ir::KeyC, t->C});
        f.push_back({"突起：擁壁底面と基礎地盤の境界面の摩擦係数 μ", &ir::KeyMyu, t->Myu});
        f.push_back({"突起：擁壁底面と基礎地盤の境界面の粘着力 CB", &ir::KeyC, t->CB});
    }
    if (const CInpSpMethod* s = g.InpSpMethod.get()) {
        f.push_back({"土圧の計算方法：壁面摩擦角 δ（常時）", &ir::Delta, s->Delta1});
        f.push_back({"土圧の計算方法：壁面摩擦角 δ（地震時）", &ir::Delta, s->Delta2});
        f.push_back({"土圧の計算方法：切土部境界面の位置 x", &ir::KiridoX, s->X});
        f.push_back({"土圧の計算方法：切土部の勾配 θ", &ir::KiridoAngle, s->THT});
        f.push_back({"土圧の計算方法：切土部境界面の内部摩擦角 φ'", &ir::KiridoAngle, s->Fai});
        if (s->Method != 1) {
            for (int i = 1; i <= 2; ++i) {
                const CInpSp* sp = g.InpSp[i].get();
                if (!sp)
                    continue;
                const std::string group = i == 1 ? "土圧分布（常時）：" : "土圧分布（地震時）：";
                f.push_back({group + "擁壁つま先から土圧作用面までの距離 Xp", &ir::SpLength, sp->Xp});
                f.push_back({group + "擁壁底面から土圧作用面天端までの高さ H", &ir::SpLength, sp->h});
                f.push_back({group + "土圧作用面の傾き α", &ir::SpAngle, sp->Jei});
                f.push_back({group + "壁面摩擦角 δ", &ir::SpAngle, sp->Delta});
                long row = 0;
                for (const auto& r : sp->Pa) {
                    const std::string at = group + std::to_string(++row) + " 行目の";
                    f.push_back({at + "区分厚 H", &ir::SpLayer, r->h});
                    f.push_back({at + "PUi", &ir::SpPressure, r->PU});
                    f.push_back({at + "PLi", &ir::SpPressure, r->PL});
                }
            }
        }
    }
    if (const CInpSonota* o = g.InpSonota.get()) {
        long row = 0;
        for (const auto& r : o->Gairyoku) {
            const std::string at = "その他外力：" + std::to_string(++row) + " 行目の";
            f.push_back({at + "PV", &ir::LoadForce, r->Pv});
            f.push_back({at + "PH", &ir::LoadForce, r->Ph});
            f.push_back({at + "X", &ir::LoadArm, r->X});
            f.push_back({at + "Y", &ir::LoadArm, r->y});
        }
    }
    return f;
}

} // namespace

std::string RangeText(const InputRange& r)
{
    const int d = PictureDecimals(r);
    return Fixed(r.minimum, d) + " ～ " + Fixed(r.maximum, d);
}

std::optional<std::string> OutOfRangeInput(const ProgramRecord& g)
{
    for (const Field& f : Fields(g)) {
        // Written so that a value that is not a number is outside too.
        if (f.value >= f.range->minimum && f.value <= f.range->maximum)
            continue;
        return "「" + f.name + "」の値 " + Shortest(f.value) + " が入力範囲 " + RangeText(*f.range) +
               " の外にあります。入力データを修正してください。";
    }
    return std::nullopt;
}

} // namespace kelpo
