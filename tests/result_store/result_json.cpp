/*
 * Turns the calculation results in the program-wide record into one JSON document, as a tree or as
 * text. ResultStoreTree writes a key for each result, then hands the result to Arr, Obj or
 * PhiRows, which open the array or object and call the writer for that type. The writers share one
 * JsonTree, whose state is the last key and the stack of open containers, so a key must come
 * directly before its value and each Begin needs its End. Keys keep the order in which they are
 * written, so moving a line changes the text.
 */
#include "tests/result_store/result_json.h"

#include "calc/earth_pressure/kh.h"
#include "calc/earth_pressure/sp_coulomb.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/earth_pressure/sp_try_phi.h"
#include "calc/stability/antei.h"
#include "calc/stability/bearing_capacity.h"
#include "calc/stability/residual_water.h"
#include "calc/stability/stem.h"
#include "calc/stability/tokki.h"
#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/load_toolkit.h"
#include "tests/result_store/json_tree.h"

// A field read straight from a member, and one read through its getter.
#define FIELD(obj, name) w.Field(#name, (obj).name)
// The key is the member's name as spelled, so renaming a member renames it in the JSON. Both
// macros expect a JsonTree called w in scope, and the brackets around obj let *layer be passed.
// The member's type picks the Value overload: an unsigned one would not compile, as it converts
// equally well to double, long, int and bool.
#define GETTER(obj, name) w.Field(#name, (obj).name())

namespace kelpo {

namespace {

// Rows are dereferenced without a test, so the list must hold no null entry. item writes fields
// only; the braces come from here. A list with no rows gives [].
template <class List, class F>
void List_(JsonTree& w, const List& list, F item)
{
    w.BeginArray();
    for (const auto& row : list) {
        w.BeginObject();
        item(*row);
        w.EndObject();
    }
    w.EndArray();
}

// An object held by reference, or null.
template <class T, class F>
void Obj(JsonTree& w, const std::shared_ptr<T>& p, F body)
{
    // The caller has already set the key, but JsonTree creates the entry only with the value, so a
    // missing result has to write null to appear at all.
    if (!p) {
        w.Null();
        return;
    }
    w.BeginObject();
    body(*p);
    w.EndObject();
}

// N is deduced from the array, whose indexes start at 1. Null entries keep their place: with N = 2
// and only a[2] set the result is [null, {...}], so position 1 in the JSON is index 2 here.
template <class T, int N, class F>
void Arr(JsonTree& w, const Array1<Ref<T>, N>& a, F body)
{
    w.BeginArray();
    for (int i = 1; i <= N; ++i)
        Obj(w, a[i], body);
    w.EndArray();
}

void PressureLoads(JsonTree& w, const colPressureLoad& list)
{
    List_(w, list, [&](const clsPressureLoad& s) {
        FIELD(s, EU);
        FIELD(s, EL);
        FIELD(s, h);
        FIELD(s, PU);
        FIELD(s, PL);
    });
}

// Writes fields only, like the other writers of a single record. The caller must have opened an
// object: directly inside an array the values would be pushed without their keys.
void Pressure(JsonTree& w, const clsPressure& p)
{
    GETTER(p, Error);
    w.Key("Qdi");
    // Qdi, Qdo and Detail are dereferenced untested, so each must be set even when its list is
    // empty.
    PressureLoads(w, *p.Qdi());
    FIELD(p, WU);
    FIELD(p, WL);
    w.Key("Qdo");
    PressureLoads(w, *p.Qdo());
    w.Key("Detail");
    List_(w, *p.Detail(), [&](const clsPressureDetail& d) {
        FIELD(d, Section);
        FIELD(d, p);
        FIELD(d, y);
        FIELD(d, h);
        FIELD(d, Pi);
        FIELD(d, Yi);
        FIELD(d, Mi);
    });
    GETTER(p, p);
    GETTER(p, M);
    GETTER(p, y);
    GETTER(p, ELY);
}

void LoadLayer(JsonTree& w, const colCalcLdQ& layer)
{
    List_(w, layer, [&](const clsCalcLdQ& q) {
        FIELD(q, B);
        FIELD(q, QL);
        FIELD(q, QR);
    });
}

// A layer in Qi is both a record with a Key and a list of loads, so it becomes {"Key": ..., "Q":
// [...]}. Qd is the same kind of list but is written as the bare array, without a Key.
void CalcLd(JsonTree& w, const clsCalcLd& ld)
{
    GETTER(ld, Error);
    w.Key("Qi");
    w.BeginArray();
    for (const auto& layer : *ld.Qi()) {
        w.BeginObject();
        FIELD(*layer, Key);
        w.Key("Q");
        LoadLayer(w, *layer);
        w.EndObject();
    }
    w.EndArray();
    w.Key("Qd");
    LoadLayer(w, *ld.Qd());
}

void Stress(JsonTree& w, const CStress& s)
{
    FIELD(s, Error);
    FIELD(s, N);
    FIELD(s, M);
    FIELD(s, S);
    FIELD(s, h);
    FIELD(s, B);
    FIELD(s, Sca);
    FIELD(s, Scat);
    FIELD(s, Tca);
    FIELD(s, A);
    FIELD(s, Z);
    FIELD(s, Sc);
    FIELD(s, Sct);
    FIELD(s, Tc);
    FIELD(s, HanteiSc);
    FIELD(s, HanteiSct);
    FIELD(s, HanteiTc);
    FIELD(s, Fsc);
    FIELD(s, Fsct);
    FIELD(s, Ftc);
}

void Kajyu(JsonTree& w, const colAnteiKajyu& items)
{
    List_(w, items, [&](const clsAnteiKajyu& k) {
        FIELD(k, Title);
        FIELD(k, V);
        FIELD(k, h);
        FIELD(k, Mx);
        FIELD(k, My);
    });
}

// The key Weight occurs at two levels: in the table it is the list of items, in an item a single
// value.
void Weights(JsonTree& w, const WeightTable& t)
{
    FIELD(t, Error);
    GETTER(t, Origin);
    FIELD(t, Kh);
    FIELD(t, KV);
    FIELD(t, H1);
    FIELD(t, H2);
    FIELD(t, B1);
    FIELD(t, B2);
    FIELD(t, B3);
    FIELD(t, B4);
    FIELD(t, L);
    FIELD(t, Hwf);
    FIELD(t, Hwb);
    FIELD(t, Hs);
    FIELD(t, Gc);
    FIELD(t, Gs);
    FIELD(t, Gsat);
    w.Key("Weight");
    List_(w, t.Weight, [&](const clsWeightItem& i) {
        FIELD(i, Title);
        FIELD(i, SectType);
        FIELD(i, Size1);
        FIELD(i, Size2);
        FIELD(i, Size3);
        FIELD(i, N);
        FIELD(i, Vol);
        FIELD(i, G);
        FIELD(i, Weight);
        FIELD(i, X);
        FIELD(i, y);
        FIELD(i, Mx);
        FIELD(i, My);
    });
    FIELD(t, V);
    FIELD(t, Xg);
    FIELD(t, Yg);
    FIELD(t, He);
    FIELD(t, MHe);
    FIELD(t, Ve);
    FIELD(t, MVe);
}

void Jiban(JsonTree& w, const colSpJiban& layers)
{
    List_(w, layers, [&](const clsSpJiban& j) {
        FIELD(j, No);
        FIELD(j, EU);
        FIELD(j, EL);
        FIELD(j, h);
        FIELD(j, Kind);
        FIELD(j, Gs);
        FIELD(j, Fai);
        FIELD(j, CU);
        FIELD(j, CL);
        FIELD(j, KhU);
        FIELD(j, KhL);
        FIELD(j, GH);
        FIELD(j, GHU);
        FIELD(j, GHL);
        FIELD(j, ZetaU);
        FIELD(j, ZetaL);
        FIELD(j, TU);
        FIELD(j, TL);
        FIELD(j, KaU);
        FIELD(j, KaL);
        FIELD(j, PU);
        FIELD(j, PL);
        FIELD(j, PaU);
        FIELD(j, PaL);
    });
}

// d is not const, so a lambda handed to Arr for this type must take SpDiagram& and not a const
// reference; the same holds for Kh and Coulomb.
void Diagram(JsonTree& w, SpDiagram& d)
{
    GETTER(d, Error);
    FIELD(d, Q);
    FIELD(d, ELGL);
    FIELD(d, ELCL);
    FIELD(d, B);
    FIELD(d, Jei);
    FIELD(d, Delta);
    w.Key("Jiban");
    Jiban(w, *d.Jiban());
    w.Key("Pressure");
    w.BeginObject();
    Pressure(w, *d.Pressure());
    w.EndObject();
    GETTER(d, Ph);
    GETTER(d, y);
    GETTER(d, My);
    GETTER(d, Pv);
    GETTER(d, X);
    GETTER(d, Mx);
}

void SpTry(JsonTree& w, const clsSpTry& t)
{
    GETTER(t, Error);
    FIELD(t, Kh);
    FIELD(t, Xp);
    FIELD(t, YP);
    FIELD(t, h);
    FIELD(t, Hw);
    FIELD(t, Jei);
    FIELD(t, DeltaSW);
    FIELD(t, Delta);
    FIELD(t, Gs);
    FIELD(t, Gsd);
    FIELD(t, C);
    FIELD(t, Fai);
    FIELD(t, Morido);
    FIELD(t, Beta);
    FIELD(t, Ho);
    FIELD(t, B1);
    FIELD(t, B2);
    FIELD(t, Xq);
    FIELD(t, Q1);
    FIELD(t, Q2);
    FIELD(t, Q3);
    FIELD(t, Bunpu);
    GETTER(t, Hc);
    GETTER(t, Hcw);
    // Omega names both the list and a field of each row. The row's key replaces the pending one
    // only after BeginArray has used it, so the two do not clash.
    w.Key("Omega");
    List_(w, *t.Omega(), [&](const clsSpTryOmega& o) {
        FIELD(o, Omega);
        FIELD(o, Wq);
        FIELD(o, Wsa);
        FIELD(o, Wsw);
        FIELD(o, Ws);
        FIELD(o, W);
        FIELD(o, We);
        FIELD(o, CL);
        FIELD(o, Pa);
        FIELD(o, Beta);
        FIELD(o, Delta);
    });
    GETTER(t, Pmax);
    GETTER(t, Ka);
    GETTER(t, Pa);
    GETTER(t, Pv);
    GETTER(t, Ph);
    GETTER(t, Xg);
    GETTER(t, Yg);
    GETTER(t, Mx);
    GETTER(t, My);
    GETTER(t, Zc);
}

void SpTryPhi(JsonTree& w, const colSpTryPhi& rows)
{
    List_(w, rows, [&](const clsSpTryPhi& r) {
        FIELD(r, y);
        FIELD(r, h);
        FIELD(r, Omega);
        FIELD(r, W);
        FIELD(r, CL);
        FIELD(r, Pa);
        FIELD(r, Pah);
        FIELD(r, DeltaPah);
        FIELD(r, phi);
    });
}

// The depth rows of each condition, each entry a list of its own (null when empty).
void PhiRows(JsonTree& w, const Array1<Ref<colSpTryPhi>, 2>& a)
{
    // Arr does not fit here, since Obj would open an object around each entry, while an entry is
    // an array itself: with both set the result is [[{...}], [{...}]]. An unset entry gives null,
    // a list without rows gives [].
    w.BeginArray();
    for (int i = 1; i <= 2; ++i) {
        if (a[i])
            SpTryPhi(w, *a[i]);
        else
            w.Null();
    }
    w.EndArray();
}

void Kh(JsonTree& w, CKh& k)
{
    GETTER(k, Error);
    GETTER(k, Siki);
    FIELD(k, Kh);
    FIELD(k, Q);
    FIELD(k, Gw);
    FIELD(k, RWLKh);
    FIELD(k, RWL);
    w.Key("AddEL");
    List_(w, *k.AddEL(), [&](const clsKhAddEL& e) { FIELD(e, EL); });
    w.Key("Jiban");
    List_(w, *k.Jiban(), [&](const clsKhJiban& j) {
        FIELD(j, No);
        FIELD(j, EU);
        FIELD(j, EL);
        FIELD(j, h);
        FIELD(j, Gs1);
        FIELD(j, Gs2);
        FIELD(j, Gs3);
        FIELD(j, Gs1Hi);
        FIELD(j, Gs2Hi);
        FIELD(j, Gs22Hi);
        FIELD(j, GHj);
        FIELD(j, GHj2);
        FIELD(j, Gs3Hi);
        FIELD(j, Gs3HU);
        FIELD(j, Gs3HL);
        FIELD(j, HwU);
        FIELD(j, HwL);
        FIELD(j, GwHU);
        FIELD(j, GwHL);
        FIELD(j, KhU);
        FIELD(j, KhL);
    });
    GETTER(k, GtHi);
}

void Coulomb(JsonTree& w, CSpCoulomb& c)
{
    GETTER(c, Error);
    GETTER(c, Stat);
    FIELD(c, Beta);
    w.Key("Jiban");
    Jiban(w, *c.Jiban());
    FIELD(c, Q);
    FIELD(c, X);
    FIELD(c, ELWU);
    FIELD(c, ELWL);
    FIELD(c, Jei);
    FIELD(c, Delta);
    GETTER(c, Qd);
    w.Key("Pressure");
    w.BeginObject();
    Pressure(w, *c.Pressure());
    w.EndObject();
    GETTER(c, Pv);
    GETTER(c, Ph);
    GETTER(c, Mx);
    GETTER(c, My);
}

void RWp(JsonTree& w, const clsRWp& r)
{
    FIELD(r, Error);
    FIELD(r, ELLWL);
    FIELD(r, ELRWL);
    FIELD(r, Gw);
    FIELD(r, ELGL);
    FIELD(r, ELDL);
    FIELD(r, DH);
    FIELD(r, Pw);
    w.Key("Pressure");
    w.BeginObject();
    Pressure(w, r.Pressure);
    w.EndObject();
}

void Qa(JsonTree& w, const CQa& q)
{
    FIELD(q, Error);
    FIELD(q, B);
    FIELD(q, C);
    FIELD(q, G1);
    FIELD(q, G2);
    FIELD(q, Df);
    FIELD(q, Nc);
    FIELD(q, Nr);
    FIELD(q, Nq);
    FIELD(q, Alpha);
    FIELD(q, Beta);
    FIELD(q, Qa);
    FIELD(q, Qae);
}

void Antei(JsonTree& w, const clsAntei& a)
{
    FIELD(a, Error);
    FIELD(a, Stat);
    FIELD(a, StatU);
    FIELD(a, Title);
    FIELD(a, TitleShort);
    FIELD(a, Origin);
    FIELD(a, B);
    // The key is set by hand because FIELD can only write values for which JsonTree has a Value
    // overload, and a list has none.
    w.Key("Kajyu");
    Kajyu(w, a.Kajyu);
    FIELD(a, Myu);
    FIELD(a, C);
    FIELD(a, Pp);
    FIELD(a, Ea);
    FIELD(a, Fak);
    FIELD(a, Fat);
    FIELD(a, Pa);
    FIELD(a, V);
    FIELD(a, h);
    FIELD(a, Mx);
    FIELD(a, My);
    FIELD(a, HanteiFk);
    FIELD(a, Fk);
    FIELD(a, YudoFk);
    FIELD(a, HanteiFt);
    FIELD(a, Ft);
    FIELD(a, YudoFt);
    FIELD(a, HanteiP1);
    FIELD(a, HanteiP2);
    FIELD(a, YudoP1);
    FIELD(a, YudoP2);
    FIELD(a, X1);
    FIELD(a, X2);
    FIELD(a, E);
    FIELD(a, Keijyo);
    FIELD(a, p1);
    FIELD(a, p2);
    FIELD(a, Bx);
    FIELD(a, qu);
}

// Sets the key itself, so callers must not. An empty pointer gives "Stress": null, so the key is
// there in either case.
void StressOrNull(JsonTree& w, const std::shared_ptr<CStress>& s)
{
    w.Key("Stress");
    Obj(w, s, [&](const CStress& x) { Stress(w, x); });
}

void Tokki(JsonTree& w, const CTokki& t)
{
    FIELD(t, Error);
    GETTER(t, Ho);
    FIELD(t, X);
    FIELD(t, B);
    FIELD(t, h);
    FIELD(t, Fai);
    FIELD(t, C);
    FIELD(t, Myu);
    FIELD(t, Q1);
    FIELD(t, Q2);
    FIELD(t, Bd);
    FIELD(t, Fka);
    FIELD(t, Bt);
    FIELD(t, L1);
    FIELD(t, L2);
    FIELD(t, Q3);
    FIELD(t, Hk);
    FIELD(t, Fk);
    FIELD(t, HanteiFk);
    FIELD(t, YudoFk);
    FIELD(t, Ht);
    FIELD(t, Mt);
    StressOrNull(w, t.StressIfMade());
}

void Tate(JsonTree& w, const CTate& t)
{
    FIELD(t, Error);
    FIELD(t, Stat);
    FIELD(t, Title);
    FIELD(t, TitleShort);
    FIELD(t, B);
    w.Key("Kajyu");
    Kajyu(w, t.Kajyu);
    FIELD(t, Vo);
    FIELD(t, Ho);
    FIELD(t, Mx);
    FIELD(t, My);
    FIELD(t, X);
    FIELD(t, E);
    FIELD(t, Mo);
    StressOrNull(w, t.StressIfMade());
}

} // namespace

// Reads Globals() as the calculation left it, so call it before the record is reset. The results
// are written after a failure too: an unset one comes out as null, and only the Failure object
// depends on answer.
OrderedJson ResultStoreTree(bool answer, const CalcFailure& failure)
{
    ProgramRecord& g = Globals();
    JsonTree w;
    w.BeginObject();
    w.Field("CalcMain", answer);
    // Failure is absent, not null, when answer is true, so a reader must test for the key.
    if (!answer) {
        w.Key("Failure");
        w.BeginObject();
        w.Field("Step", failure.Step);
        w.Field("Reason", failure.Reason);
        w.EndObject();
    }
    // The arrays below are written to their full declared length whatever these counts are.
    w.Field("AnteiCount", g.AnteiCount);
    w.Field("TateCount", g.TateCount);

    w.Key("ResQa");
    Obj(w, g.ResQa, [&](const CQa& q) { Qa(w, q); });
    w.Key("ResWc");
    Arr(w, g.ResWc, [&](const WeightTable& t) { Weights(w, t); });
    w.Key("ResWsf");
    Arr(w, g.ResWsf, [&](const WeightTable& t) { Weights(w, t); });
    w.Key("ResSpTry");
    Arr(w, g.ResSpTry, [&](const clsSpTry& t) { SpTry(w, t); });
    w.Key("ResSpAnt");
    Arr(w, g.ResSpAnt, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResSpTryPhi");
    PhiRows(w, g.ResSpTryPhi);
    w.Key("ResSpTryX");
    Arr(w, g.ResSpTryX, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResSpInp");
    Arr(w, g.ResSpInp, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResRWp");
    Arr(w, g.ResRWp, [&](const clsRWp& r) { RWp(w, r); });
    w.Key("ResUpLd");
    Arr(w, g.ResUpLd, [&](const clsCalcLd& l) { CalcLd(w, l); });
    w.Key("ResUp");
    Arr(w, g.ResUp, [&](const clsPressure& p) { Pressure(w, p); });
    w.Key("ResKh");
    Arr(w, g.ResKh, [&](CKh& k) { Kh(w, k); });
    w.Key("ResSpp");
    Arr(w, g.ResSpp, [&](CSpCoulomb& c) { Coulomb(w, c); });
    w.Key("ResAntei");
    Arr(w, g.ResAntei, [&](const clsAntei& a) { Antei(w, a); });
    w.Key("ResTokki");
    Arr(w, g.ResTokki, [&](const CTokki& t) { Tokki(w, t); });
    w.Key("ResTateWc");
    Obj(w, g.ResTateWc, [&](const WeightTable& t) { Weights(w, t); });
    w.Key("ResTateSpTry");
    Arr(w, g.ResTateSpTry, [&](const clsSpTry& t) { SpTry(w, t); });
    w.Key("ResTateSpAnt");
    Arr(w, g.ResTateSpAnt, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResTateSpTryPhi");
    PhiRows(w, g.ResTateSpTryPhi);
    w.Key("ResTateSpTryX");
    Arr(w, g.ResTateSpTryX, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResTateSpInp");
    Arr(w, g.ResTateSpInp, [&](SpDiagram& d) { Diagram(w, d); });
    w.Key("ResTateRWp");
    Arr(w, g.ResTateRWp, [&](const clsRWp& r) { RWp(w, r); });
    w.Key("ResTate");
    Arr(w, g.ResTate, [&](const CTate& t) { Tate(w, t); });
    w.Key("ResMaeLd");
    Arr(w, g.ResMaeLd, [&](const clsCalcLd& l) { CalcLd(w, l); });
    w.Key("ResMaePressure");
    Arr(w, g.ResMaePressure, [&](const clsPressure& p) { Pressure(w, p); });
    w.Key("ResMaeStress");
    Arr(w, g.ResMaeStress, [&](const CStress& s) { Stress(w, s); });
    w.EndObject();
    // Root gives a reference into w, which ends with this function; returning by value copies the
    // tree out in time.
    return w.Root();
}

// The library writes a double that is NaN or infinite as null, so in the text a null can be a
// missing result or such a number; the tree still holds the number itself. A double of 3 is
// written as 3.0 and a long as 3, so changing a member's type changes the text.
std::string ResultStoreJson(bool answer, const CalcFailure& failure)
{
    return JsonText(ResultStoreTree(answer, failure));
}

} // namespace kelpo

#undef FIELD
#undef GETTER
