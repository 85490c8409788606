/*
 * Lists the numbers of the design input with a Japanese name and a permitted range, and finds the
 * first one outside its range. ForEachField is the one place that ties a field to its name and
 * range; InputNumbers and OutOfRangeInput both walk it with their own visitor, so a number added
 * there reaches both. The order of its visits decides which fault is reported first. Ranges hold a
 * minimum, a maximum and a picture whose decimals set how the limits are shown.
 */
#include "model/input_ranges.h"

#include "model/globals.h"
#include "model/input_groups.h"

#include <charconv>
#include <cstring>

namespace kelpo {

namespace ir = input_range;

// Counts the characters behind the point, so a picture of "0.00" gives 2 and one without a point
// gives 0.
int PictureDecimals(const InputRange& r)
{
    const char* point = std::strchr(r.picture, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

namespace {

// Rounds to the given decimals and pads with zeros: 0.5 with 2 decimals gives "0.50". to_chars
// ignores the locale, so the point stays a point.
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

// A number of the design; its name for the user is put together only when needed.
struct Field {
    const char* group;  // the dialog, with the condition where it has two
    long row;           // 1-based row of a grid, 0 for a field
    const char* name;
    const InputRange* range;
    // Being a reference, it makes a Field copyable but not assignable, and it stays tied to the
    // input object when the Field is copied.
    double& value;      // where the input object holds it (the record holds them by pointer)
};

// Row 2 of the external loads with the name PV gives "その他外力：2 行目のPV"; with row 0 the name follows
// the group directly.
std::string FieldName(const Field& f)
{
    std::string name = f.group;
    if (f.row > 0)
        name += std::to_string(f.row) + " 行目の";
    return name + f.name;
}

// Hands every number of the design to visit, in the order of the dialogs.
template <class Visit>
void ForEachField(const ProgramRecord& g, Visit visit)
{
    if (CInpJyoken* j = g.InpJyoken.get()) {
        visit(Field{"設計条件：", 0, "設計水平震度 Kh", &ir::Kh, j->Kh});
        // The normal and seismic values share one range but are visited under separate names, so a
        // message can tell which of the two is meant.
        visit(Field{"設計条件：", 0, "許容偏心量 B/n の n（常時）", &ir::N, j->N});
        visit(Field{"設計条件：", 0, "許容偏心量 B/n の n（地震時）", &ir::N, j->Ne});
        visit(Field{"設計条件：", 0, "滑動の安全率（常時）", &ir::Fa, j->Fa});
        visit(Field{"設計条件：", 0, "滑動の安全率（地震時）", &ir::Fa, j->Fae});
        visit(Field{"設計条件：", 0, "擁壁底面と基礎地盤の間の摩擦係数 μ", &ir::Myu, j->Myu});
        visit(Field{"設計条件：", 0, "擁壁底面と基礎地盤の間の粘着力 CB", &ir::CB, j->CB});
        visit(Field{"設計条件：", 0, "地表面から仮想地表面までの深さ", &ir::D, j->D});
    }
    if (CInpQa* q = g.InpQa.get()) {
        visit(Field{"許容支持力：", 0, "常時", &ir::Qa, q->Qa});
        visit(Field{"許容支持力：", 0, "地震時", &ir::Qa, q->Qae});
        visit(Field{"許容支持力：", 0, "地盤の粘着力 C", &ir::QaC, q->C});
        visit(Field{"許容支持力：", 0, "地盤の内部摩擦角 φ", &ir::QaFai, q->Fai});
        visit(Field{"許容支持力：", 0, "基礎荷重面下の地盤の単位体積重量 γ1", &ir::QaG, q->G1});
        visit(Field{"許容支持力：", 0, "基礎荷重面より上方の地盤の単位体積重量 γ2", &ir::QaG, q->G2});
        visit(Field{"許容支持力：", 0, "根入れ深さ Df", &ir::Df, q->Df});
    }
    if (CInpZairyo* z = g.InpZairyo.get()) {
        visit(Field{"材料：", 0, "背面土砂の単位体積重量 γ", &ir::SoilWeight, z->Gs});
        visit(Field{"材料：", 0, "背面土砂の飽和単位体積重量 γsat", &ir::SoilWeight, z->Gsat});
        visit(Field{"材料：", 0, "背面土砂の水中単位体積重量 γ'", &ir::SoilWeight, z->Gsd});
        visit(Field{"材料：", 0, "背面土砂の内部摩擦角 φ", &ir::SoilFai, z->Fai});
        visit(Field{"材料：", 0, "背面土砂の粘着力 C", &ir::SoilC, z->C});
        visit(Field{"材料：", 0, "前面土砂の単位体積重量 γ", &ir::SoilWeight, z->Gsf});
        visit(Field{"材料：", 0, "前面土砂の飽和単位体積重量 γsat", &ir::SoilWeight, z->Gsatf});
        visit(Field{"材料：", 0, "前面土砂の水中単位体積重量 γ'", &ir::SoilWeight, z->Gsdf});
        visit(Field{"材料：", 0, "前面土砂の内部摩擦角 φ", &ir::SoilFai, z->Faif});
        visit(Field{"材料：", 0, "前面土砂の粘着力 C", &ir::SoilC, z->Cf});
        visit(Field{"材料：", 0, "コンクリートの単位体積重量 γc", &ir::Gc, z->Gc});
        visit(Field{"材料：", 0, "設計基準強度 σck", &ir::Sck, z->Sck});
        visit(Field{"材料：", 0, "許容曲げ圧縮応力度（常時）", &ir::Sca, z->Sca});
        visit(Field{"材料：", 0, "許容曲げ引張応力度（常時）", &ir::Sca, z->Scat});
        visit(Field{"材料：", 0, "許容せん断応力度（常時）", &ir::Tca, z->Tca});
        // The factor 1.5 sets just the defaults of the seismic stresses. They are stored as
        // numbers of their own and so are visited on their own.
        visit(Field{"材料：", 0, "許容曲げ圧縮応力度（地震時）", &ir::Sca, z->Scae});
        visit(Field{"材料：", 0, "許容曲げ引張応力度（地震時）", &ir::Sca, z->Scate});
        visit(Field{"材料：", 0, "許容せん断応力度（地震時）", &ir::Tca, z->Tcae});
        visit(Field{"材料：", 0, "水の単位体積重量 γw", &ir::Gw, z->Gw});
    }
    if (CInpKeijyo* k = g.InpKeijyo.get()) {
        visit(Field{"躯体形状：", 0, "H1", &ir::Shape, k->H1});
        visit(Field{"躯体形状：", 0, "H2", &ir::Shape, k->H2});
        visit(Field{"躯体形状：", 0, "B1", &ir::Shape, k->B1});
        visit(Field{"躯体形状：", 0, "B2", &ir::Shape, k->B2});
        visit(Field{"躯体形状：", 0, "B3", &ir::Shape, k->B3});
        visit(Field{"躯体形状：", 0, "B4", &ir::Shape, k->B4});
        visit(Field{"躯体形状：", 0, "前面側水位（常時）", &ir::Shape, k->Hwf});
        visit(Field{"躯体形状：", 0, "背面側水位（常時）", &ir::Shape, k->Hwb});
        visit(Field{"躯体形状：", 0, "前面側水位（地震時）", &ir::Shape, k->Hwfe});
        visit(Field{"躯体形状：", 0, "背面側水位（地震時）", &ir::Shape, k->Hwbe});
        visit(Field{"躯体形状：", 0, "前面土砂高さ Hs", &ir::Shape, k->Hs});
    }
    if (CInpMorido* m = g.InpMorido.get()) {
        // Visited whatever Morido says: an X1 outside its range is found even when the embankment
        // is horizontal and not a trapezoid.
        visit(Field{"盛土：", 0, "盛土勾配 1:n の n", &ir::MoridoN, m->N});
        visit(Field{"盛土：", 0, "上載荷重の位置 X（常時）", &ir::MoridoX, m->X});
        visit(Field{"盛土：", 0, "上載荷重 q（常時）", &ir::Surcharge, m->Q});
        visit(Field{"盛土：", 0, "上載荷重の位置 X（地震時）", &ir::MoridoX, m->xe});
        visit(Field{"盛土：", 0, "上載荷重 q（地震時）", &ir::Surcharge, m->Qe});
        visit(Field{"盛土：", 0, "壁背面からの盛土開始位置 X1", &ir::Trapezoid, m->X1});
        visit(Field{"盛土：", 0, "盛土傾斜部幅 X2", &ir::Trapezoid, m->X2});
        visit(Field{"盛土：", 0, "盛土高 Ho", &ir::Trapezoid, m->Ho});
        visit(Field{"盛土：", 0, "上載荷重 q1（常時）", &ir::Surcharge, m->Q1});
        visit(Field{"盛土：", 0, "上載荷重 q2（常時）", &ir::Surcharge, m->Q2});
        visit(Field{"盛土：", 0, "上載荷重 q3（常時）", &ir::Surcharge, m->Q3});
        visit(Field{"盛土：", 0, "上載荷重 q1（地震時）", &ir::Surcharge, m->Q1e});
        visit(Field{"盛土：", 0, "上載荷重 q2（地震時）", &ir::Surcharge, m->Q2e});
        visit(Field{"盛土：", 0, "上載荷重 q3（地震時）", &ir::Surcharge, m->Q3e});
    }
    if (CInpTokki* t = g.InpTokki.get()) {
        // Likewise independent of IsTokki, so the key's sizes must lie in range even when no key
        // is chosen.
        visit(Field{"突起：", 0, "擁壁前面側から突起までの距離 B5", &ir::KeyX, t->X});
        visit(Field{"突起：", 0, "突起幅 B6", &ir::KeySize, t->B});
        visit(Field{"突起：", 0, "突起高 H3", &ir::KeySize, t->h});
        visit(Field{"突起：", 0, "基礎地盤の内部摩擦角 φ", &ir::KeyFai, t->Fai});
        visit(Field{"突起：", 0, "基礎地盤の粘着力 C", &ir::KeyC, t->C});
        visit(Field{"突起：", 0, "擁壁底面と基礎地盤の境界面の摩擦係数 μ", &ir::KeyMyu, t->Myu});
        visit(Field{"突起：", 0, "擁壁底面と基礎地盤の境界面の粘着力 CB", &ir::KeyC, t->CB});
    }
    if (CInpSpMethod* s = g.InpSpMethod.get()) {
        visit(Field{"土圧の計算方法：", 0, "壁面摩擦角 δ（常時）", &ir::Delta, s->Delta1});
        visit(Field{"土圧の計算方法：", 0, "壁面摩擦角 δ（地震時）", &ir::Delta, s->Delta2});
        visit(Field{"土圧の計算方法：", 0, "切土部境界面の位置 x", &ir::KiridoX, s->X});
        visit(Field{"土圧の計算方法：", 0, "切土部の勾配 θ", &ir::KiridoAngle, s->THT});
        visit(Field{"土圧の計算方法：", 0, "切土部境界面の内部摩擦角 φ'", &ir::KiridoAngle, s->Fai});
        // The given distributions are visited only when the trial wedge is not the method. With
        // Method 1 a layer outside its range is neither listed nor reported.
        if (s->Method != 1) {
            for (int i = 1; i <= 2; ++i) {
                CInpSp* sp = g.InpSp[i].get();
                // One missing distribution does not keep the other from being visited.
                if (!sp)
                    continue;
                const char* group = i == 1 ? "土圧分布（常時）：" : "土圧分布（地震時）：";
                visit(Field{group, 0, "擁壁つま先から土圧作用面までの距離 Xp", &ir::SpLength, sp->Xp});
                visit(Field{group, 0, "擁壁底面から土圧作用面天端までの高さ H", &ir::SpLength, sp->h});
                visit(Field{group, 0, "土圧作用面の傾き α", &ir::SpAngle, sp->Jei});
                visit(Field{group, 0, "壁面摩擦角 δ", &ir::SpAngle, sp->Delta});
                long row = 0;
                for (const auto& r : sp->Pa) {
                    // Raised before the visits, so the first layer is row 1; 0 is reserved for
                    // fields outside a grid.
                    ++row;
                    visit(Field{group, row, "区分厚 H", &ir::SpLayer, r->h});
                    visit(Field{group, row, "PUi", &ir::SpPressure, r->PU});
                    visit(Field{group, row, "PLi", &ir::SpPressure, r->PL});
                }
            }
        }
    }
    if (CInpSonota* o = g.InpSonota.get()) {
        const char* group = "その他外力：";
        long row = 0;
        for (const auto& r : o->Gairyoku) {
            ++row;
            // The reference goes to the load object itself and not to the loop variable, so it
            // outlasts this loop.
            visit(Field{group, row, "PV", &ir::LoadForce, r->Pv});
            visit(Field{group, row, "PH", &ir::LoadForce, r->Ph});
            visit(Field{group, row, "X", &ir::LoadArm, r->X});
            visit(Field{group, row, "Y", &ir::LoadArm, r->y});
        }
    }
}

} // namespace

// Both limits use the decimals of the picture: 0 and 1 with "0.00" give "0.00 ～ 1.00".
std::string RangeText(const InputRange& r)
{
    const int d = PictureDecimals(r);
    return Fixed(r.minimum, d) + " ～ " + Fixed(r.maximum, d);
}

// Each entry points to the number inside its input object, not to a copy. The list is good only
// while those objects and rows live, so it must be fetched again after groups are replaced, as
// ResetInputData does, or rows are removed.
std::vector<InputNumber> InputNumbers(ProgramRecord& g)
{
    std::vector<InputNumber> numbers;
    // The Field exists only during the visit, but &f.value is the address of the double it refers
    // to, so keeping that pointer is valid.
    ForEachField(g, [&](const Field& f) { numbers.push_back({FieldName(f), f.range, &f.value}); });
    return numbers;
}

// Gives no value when the visited numbers all fit, otherwise a finished message in Japanese about
// the first that does not. The limits themselves count as inside.
std::optional<std::string> OutOfRangeInput(const ProgramRecord& g)
{
    // Filled with emplace, since a Field holds a reference and cannot be assigned. The copy is
    // needed because the visited Field is a temporary.
    std::optional<Field> outside;
    // The walk cannot be broken off, so it runs to its end; the test for an empty outside keeps
    // the first hit from being replaced by a later one.
    ForEachField(g, [&](const Field& f) {
        // Written so that a value that is not a number is outside too.
        if (!outside && !(f.value >= f.range->minimum && f.value <= f.range->maximum))
            outside.emplace(f);
    });
    if (!outside)
        return std::nullopt;
    // The name is put together here for the one faulty number. Its value is shown unrounded while
    // the limits follow the picture, so a tiny excess remains visible.
    return "「" + FieldName(*outside) + "」の値 " + Shortest(outside->value) + " が入力範囲 " +
           RangeText(*outside->range) + " の外にあります。入力データを修正してください。";
}

} // namespace kelpo
