/*
 * Moves the input groups between the program-wide record and a set, and judges whether a set can
 * be written to the input file. FreshInputGroups gives a set to fill without touching the record,
 * and StoreInputGroups makes a finished set current. The two checks return 0 or an error number
 * and change nothing. Both begin with IsComplete, because they then follow the group pointers
 * without further tests.
 */
#include "model/input_group_set.h"

#include "model/cp932.h"
#include "model/input_file.h"
#include "model/object_pool.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace kelpo {

InputGroupSet FreshInputGroups()
{
    InputGroupSet s;
    s.InpJyoken = MakeShared<CInpJyoken>();
    s.InpQa = MakeShared<CInpQa>();
    s.InpZairyo = MakeShared<CInpZairyo>();
    s.InpKeijyo = MakeShared<CInpKeijyo>();
    s.InpMorido = MakeShared<CInpMorido>();
    s.InpTokki = MakeShared<CInpTokki>();
    s.InpSpMethod = MakeShared<CInpSpMethod>();
    // The two entries get separate objects; sharing one would make the normal and seismic
    // distributions overwrite each other. The array counts from 1.
    s.InpSp[1] = MakeShared<CInpSp>();
    s.InpSp[2] = MakeShared<CInpSp>();
    s.InpSonota = MakeShared<CInpSonota>();
    return s;
}

// Takes over the references, not copies of the objects, so a change made through the set is seen
// in the record too.
InputGroupSet CurrentInputGroups()
{
    const ProgramRecord& g = Globals();
    InputGroupSet s;
    s.InpJyoken = g.InpJyoken;
    s.InpQa = g.InpQa;
    s.InpZairyo = g.InpZairyo;
    s.InpKeijyo = g.InpKeijyo;
    s.InpMorido = g.InpMorido;
    s.InpTokki = g.InpTokki;
    s.InpSpMethod = g.InpSpMethod;
    s.InpSp[1] = g.InpSp[1];
    s.InpSp[2] = g.InpSp[2];
    s.InpSonota = g.InpSonota;
    return s;
}

// Puts in what the set holds without testing it. An empty reference would replace a group in the
// record, so a caller that needs all groups there should ask IsComplete first.
void StoreInputGroups(const InputGroupSet& s)
{
    ProgramRecord& g = Globals();
    g.InpJyoken = s.InpJyoken;
    g.InpQa = s.InpQa;
    g.InpZairyo = s.InpZairyo;
    g.InpKeijyo = s.InpKeijyo;
    g.InpMorido = s.InpMorido;
    g.InpTokki = s.InpTokki;
    g.InpSpMethod = s.InpSpMethod;
    g.InpSp[1] = s.InpSp[1];
    g.InpSp[2] = s.InpSp[2];
    g.InpSonota = s.InpSonota;
}

bool IsComplete(const InputGroupSet& s)
{
    return s.InpJyoken && s.InpQa && s.InpZairyo && s.InpKeijyo && s.InpMorido && s.InpTokki &&
           s.InpSpMethod && s.InpSp[1] && s.InpSp[2] && s.InpSonota;
}

namespace {

bool OneOf(long value, std::initializer_list<long> set)
{
    for (long v : set) {
        if (value == v)
            return true;
    }
    return false;
}

// Infinities and values that are not a number both fail. FormatFileNumber needs finite input, and
// the file's number reader refuses text such as "inf" or "nan".
bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The writer puts texts between quotes without escaping, so a quote inside would cut the text
// short on reading, and ReadText refuses a line break. Both are therefore kept out here.
bool StorableText(std::string_view text)
{
    return text.find_first_of("\"\r\n") == std::string_view::npos && IsCp932Representable(text);
}

} // namespace

long CheckInputValues(const InputGroupSet& s)
{
    // Must come first: the references below are taken from pointers that may be empty.
    if (!IsComplete(s))
        return InputFileErrors::ObjectNotSet;

    const CInpJyoken& j = *s.InpJyoken;
    const CInpQa& q = *s.InpQa;
    const CInpZairyo& z = *s.InpZairyo;
    const CInpKeijyo& k = *s.InpKeijyo;
    const CInpMorido& m = *s.InpMorido;
    const CInpTokki& t = *s.InpTokki;
    const CInpSpMethod& sm = *s.InpSpMethod;

    // These fields are whole-number codes, so they are compared with lists instead of being tested
    // for finiteness. A Morido of 3 passes, while a Method of 3 makes the whole set invalid.
    const bool choicesValid =
        OneOf(j.IsPp, {1, 2}) && OneOf(q.Siji, {1, 2}) && OneOf(m.Morido, {1, 2, 3}) &&
        OneOf(t.IsTokki, {0, 1}) && OneOf(sm.Method, {1, 2}) && OneOf(sm.DeltaSW, {1, 2}) &&
        OneOf(sm.Bunpu, {1, 2, 3}) && OneOf(sm.KiridoSW, {0, 1});
    if (!choicesValid)
        return InputFileErrors::InvalidValue;

    // Finite is all that is asked here; limits such as a largest height play no part in this
    // check.
    const bool numbersFinite =
        AllFinite({j.Kh, j.N, j.Ne, j.Fa, j.Fae, j.Myu, j.CB, j.D}) &&
        AllFinite({q.Qa, q.Qae, q.C, q.Fai, q.G1, q.G2, q.Df}) &&
        AllFinite({z.Gs, z.Gsat, z.Gsd, z.Fai, z.C, z.Gsf, z.Gsdf, z.Gsatf, z.Faif, z.Cf, z.Gc,
                   z.Sck, z.Sca, z.Scat, z.Tca, z.Scae, z.Scate, z.Tcae, z.Gw}) &&
        AllFinite({k.H1, k.H2, k.B1, k.B2, k.B3, k.B4, k.Hwf, k.Hwb, k.Hwfe, k.Hwbe, k.Hs}) &&
        AllFinite({m.N, m.X, m.Q, m.xe, m.Qe, m.X1, m.X2, m.Ho, m.Q1, m.Q2, m.Q3, m.Q1e, m.Q2e, m.Q3e}) &&
        AllFinite({t.X, t.B, t.h, t.Fai, t.C, t.Myu, t.CB}) &&
        AllFinite({sm.Delta1, sm.Delta2, sm.X, sm.THT, sm.Fai});
    if (!numbersFinite)
        return InputFileErrors::InvalidValue;

    for (int i = 1; i <= 2; ++i) {
        const CInpSp& sp = *s.InpSp[i];
        if (!AllFinite({sp.Xp, sp.h, sp.Jei, sp.Delta}))
            return InputFileErrors::InvalidValue;
        // The bound holds for each of the two layer lists on its own. A list of exactly
        // MaxInputFileRows rows passes.
        if (sp.Pa.Count() > MaxInputFileRows)
            return InputFileErrors::InvalidValue;
        for (const auto& row : sp.Pa) {
            if (!AllFinite({row->h, row->Delta, row->PU, row->PL}))
                return InputFileErrors::InvalidValue;
        }
    }
    const colInpSonota& loads = s.InpSonota->Gairyoku;
    if (loads.Count() > MaxInputFileRows)
        return InputFileErrors::InvalidValue;
    for (const auto& row : loads) {
        // Tekiyou is a code like the choice fields above and is tested row by row, so a single
        // load with the value 3 refuses the set.
        if (!AllFinite({row->Pv, row->Ph, row->X, row->y}) || !OneOf(row->Tekiyou, {0, 1, 2}))
            return InputFileErrors::InvalidValue;
    }
    return 0;
}

long CheckInputTexts(const InputGroupSet& s)
{
    // Repeated from CheckInputValues so that this check can also be called by itself.
    if (!IsComplete(s))
        return InputFileErrors::ObjectNotSet;
    // The title also stands unquoted on the file's first line, where a line break would push the
    // lines after it out of place.
    if (!StorableText(s.InpJyoken->Title))
        return InputFileErrors::TextNotStorable;
    for (const auto& row : s.InpSonota->Gairyoku) {
        if (!StorableText(row->Name))
            return InputFileErrors::TextNotStorable;
    }
    return 0;
}

} // namespace kelpo
