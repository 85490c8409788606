// Writing the input data file.
#include "model/input_file.h"

#include "model/cp932.h"
#include "model/input_file_io.h"
#include "model/input_file_text.h"
#include "model/input_group_set.h"

#include <exception>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>

namespace kelpo {

namespace {

// The title follows this mark on the first line without quotes; it stands a second time, quoted,
// among the design conditions.
constexpr std::string_view FileMark = "MORVENDA INPUT FILE FORMAT V1：";
constexpr std::string_view ProductLine = "PRODUCT NAME                   [ケルポミナトゥス]";
constexpr std::string_view VersionLead = "INPUT FILE VERSION             [";
constexpr std::string_view LineEnd = "\r\n";

// Builds the file's text in UTF-8, line by line.
class InputFileText {
public:
    void Line(std::string_view text)
    {
        text_ += text;
        text_ += LineEnd;
    }
    void Flag(bool value) { Line(FormatFileFlag(value)); }
    // Nothing is escaped, so a double quote inside the value would end the text early for a
    // reader. CheckInputTexts must have refused such values before this runs.
    void Quoted(std::string_view value)
    {
        text_ += '"';
        text_ += value;
        text_ += '"';
        text_ += LineEnd;
    }
    void Numbers(std::initializer_list<double> values)
    {
        for (double v : values)
            Line(FormatFileNumber(v));
    }
    // Several numbers on one line.
    void Row(std::initializer_list<double> values)
    {
        for (double v : values)
            text_ += FormatFileNumber(v);
        text_ += LineEnd;
    }
    // The quoted name is closed by a comma and the numbers bring their own blanks. Name A with 10,
    // 0, 1.5, 0 and Tekiyou 1 gives "A", 10  0  1.5  0  1 and a line end.
    void LoadRow(const clsInpSonota& load)
    {
        text_ += '"';
        text_ += load.Name;
        text_ += "\",";
        Row({load.Pv, load.Ph, load.X, load.y, static_cast<double>(load.Tekiyou)});
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

void WriteInpSp(InputFileText& out, const CInpSp& sp)
{
    out.Flag(sp.InpFlg);
    // The row count goes out last, directly before the rows, so that a reader knows how many lines
    // to take as layers.
    out.Numbers({sp.Xp, sp.h, sp.Jei, sp.Delta, static_cast<double>(sp.Pa.Count())});
    for (const auto& row : sp.Pa)
        out.Row({row->h, row->Delta, row->PU, row->PL});
}

// Follows every group pointer without a test, so the set must have passed CheckInputValues. Values
// carry no names in the file and are known by position alone: moving, adding or dropping one here
// shifts what a reader gets for those after it.
std::string InputFileUtf8(const InputGroupSet& s)
{
    InputFileText out;
    const CInpJyoken& j = *s.InpJyoken;
    out.Line(std::string(FileMark) + j.Title);
    out.Line(ProductLine);
    out.Line(std::string(VersionLead) + std::string(InputFileVersion) + "]");

    out.Flag(j.InpFlg);
    out.Quoted(j.Title);
    out.Numbers({j.Kh, j.N, j.Ne, j.Fa, j.Fae, j.Myu, j.CB, static_cast<double>(j.IsPp), j.D});

    const CInpQa& q = *s.InpQa;
    out.Flag(q.InpFlg);
    out.Numbers({static_cast<double>(q.Siji), q.Qa, q.Qae, q.C, q.Fai, q.G1, q.G2, q.Df});

    // The front soil's saturated unit weight stands before its submerged one here.
    const CInpZairyo& z = *s.InpZairyo;
    out.Flag(z.InpFlg);
    out.Numbers({z.Gs, z.Gsat, z.Gsd, z.Fai, z.C, z.Gsf, z.Gsatf, z.Gsdf, z.Faif, z.Cf, z.Gc, z.Sck,
                 z.Sca, z.Scat, z.Tca, z.Scae, z.Scate, z.Tcae, z.Gw});

    const CInpKeijyo& k = *s.InpKeijyo;
    out.Flag(k.InpFlg);
    out.Numbers({k.H1, k.H2, k.B1, k.B2, k.B3, k.B4, k.Hwf, k.Hwb, k.Hwfe, k.Hwbe, k.Hs});

    const CInpMorido& m = *s.InpMorido;
    out.Flag(m.InpFlg);
    out.Numbers({static_cast<double>(m.Morido), m.N, m.X, m.Q, m.xe, m.Qe, m.X1, m.X2, m.Ho, m.Q1,
                 m.Q2, m.Q3, m.Q1e, m.Q2e, m.Q3e});

    const CInpTokki& t = *s.InpTokki;
    out.Flag(t.InpFlg);
    out.Numbers({static_cast<double>(t.IsTokki), t.X, t.B, t.h, t.Fai, t.C, t.Myu, t.CB});

    const CInpSpMethod& sm = *s.InpSpMethod;
    out.Flag(sm.InpFlg);
    out.Numbers({static_cast<double>(sm.Method), static_cast<double>(sm.DeltaSW), sm.Delta1,
                 sm.Delta2, static_cast<double>(sm.Bunpu), static_cast<double>(sm.KiridoSW), sm.X,
                 sm.THT, sm.Fai});

    // Both distributions are written whatever Method says, which keeps the layout the same for
    // either method. The array counts from 1.
    WriteInpSp(out, *s.InpSp[1]);
    WriteInpSp(out, *s.InpSp[2]);

    const CInpSonota& so = *s.InpSonota;
    out.Flag(so.InpFlg);
    out.Numbers({static_cast<double>(so.Gairyoku.Count())});
    for (const auto& load : so.Gairyoku)
        out.LoadRow(*load);
    return out.text();
}

} // namespace

// Checks, builds and converts the whole text before the path is used, so a refused value or text
// leaves an existing file as it was. errCode is set on failure only; after success it keeps what
// the caller had in it.
bool SaveInputFile(const std::string& path, long& errCode)
{
    try {
        const InputGroupSet groups = CurrentInputGroups();
        long err = CheckInputValues(groups);
        if (err == 0)
            err = CheckInputTexts(groups);
        std::optional<std::string> bytes;
        if (err == 0) {
            // The conversion covers the fixed lines too, and an empty result becomes an error
            // number instead of a partly written file.
            bytes = Utf8ToCp932(InputFileUtf8(groups));
            if (!bytes)
                err = InputFileErrors::TextNotStorable;
        }
        // An err of 0 here means the block above ran and bytes holds a value, so it may be
        // dereferenced.
        if (err == 0)
            err = WriteInputFileBytes(path, *bytes);
        if (err != 0) {
            errCode = err;
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        errCode = InputFileErrors::OutOfMemory;
        return false;
    } catch (const std::exception&) {
        errCode = InputFileErrors::InternalError;
        return false;
    }
}

} // namespace kelpo
