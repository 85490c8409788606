// Reading the input data file and its version.
#include "model/input_file.h"

#include "model/cp932.h"
#include "model/input_file_io.h"
#include "model/input_file_text.h"
#include "model/input_group_set.h"

#include <exception>
#include <new>
#include <string>
#include <vector>

namespace kelpo {

namespace {

// Reads five fixed values, then a row count and that many rows of four numbers. A false return can
// leave in.error() at 0, when the count is refused here and not by the scanner; ReadInputGroups
// turns that case into InvalidValue.
bool ReadInpSp(InputFileScanner& in, CInpSp& sp)
{
    if (!(in.ReadFlag(sp.InpFlg) && in.ReadDouble(sp.Xp) && in.ReadDouble(sp.h) &&
          in.ReadDouble(sp.Jei) && in.ReadDouble(sp.Delta)))
        return false;
    sp.Pa.Clear();
    long count = 0;
    if (!in.ReadCount(count))
        return false;
    // Bounds the loop before any row is read. A count of 0 is accepted and leaves the list empty;
    // 1000 is the largest accepted.
    if (count < 0 || count > MaxInputFileRows)
        return false;
    for (long i = 1; i <= count; ++i) {
        double h = 0, delta = 0, pu = 0, pl = 0;
        if (!(in.ReadDouble(h) && in.ReadDouble(delta) && in.ReadDouble(pu) && in.ReadDouble(pl)))
            return false;
        sp.Pa.Add(h, delta, pu, pl);
    }
    return true;
}

// Works like ReadInpSp, with one flag before the count and rows that start with a text. Rows
// already added stay in so when a later one fails, so the caller must discard the group on false.
bool ReadInpSonota(InputFileScanner& in, CInpSonota& so)
{
    if (!in.ReadFlag(so.InpFlg))
        return false;
    so.Gairyoku.Clear();
    long count = 0;
    if (!in.ReadCount(count))
        return false;
    if (count < 0 || count > MaxInputFileRows)
        return false;
    for (long i = 1; i <= count; ++i) {
        std::string name;
        double pv = 0, ph = 0, x = 0, y = 0;
        long tekiyou = 0;
        if (!(in.ReadText(name) && in.ReadDouble(pv) && in.ReadDouble(ph) && in.ReadDouble(x) &&
              in.ReadDouble(y) && in.ReadLong(tekiyou)))
            return false;
        so.Gairyoku.Add(name, pv, ph, x, y, tekiyou);
    }
    return true;
}

// Reads every group after the three header lines. Gives 0 or the error number.
long ReadInputGroups(InputFileScanner& in, InputGroupSet& s)
{
    // The groups are dereferenced unchecked and filled in place, so the caller must pass a set in
    // which each one exists.
    CInpJyoken& j = *s.InpJyoken;
    CInpQa& q = *s.InpQa;
    CInpZairyo& z = *s.InpZairyo;
    CInpKeijyo& k = *s.InpKeijyo;
    CInpMorido& m = *s.InpMorido;
    CInpTokki& t = *s.InpTokki;
    CInpSpMethod& sm = *s.InpSpMethod;

    // This chain is the file layout: && runs left to right and stops at the first failure, so the
    // reads must keep the order of the values in the file. Swapping two reads of the same type
    // would still compile but exchange their values. The third skipped line is the one
    // ReadInputFileVersion takes the version from.
    const bool ok =
        in.SkipLine() && in.SkipLine() && in.SkipLine() &&
        in.ReadFlag(j.InpFlg) && in.ReadText(j.Title) && in.ReadDouble(j.Kh) &&
        in.ReadDouble(j.N) && in.ReadDouble(j.Ne) && in.ReadDouble(j.Fa) && in.ReadDouble(j.Fae) &&
        in.ReadDouble(j.Myu) && in.ReadDouble(j.CB) && in.ReadLong(j.IsPp) && in.ReadDouble(j.D) &&

        in.ReadFlag(q.InpFlg) && in.ReadLong(q.Siji) && in.ReadDouble(q.Qa) &&
        in.ReadDouble(q.Qae) && in.ReadDouble(q.C) && in.ReadDouble(q.Fai) &&
        in.ReadDouble(q.G1) && in.ReadDouble(q.G2) && in.ReadDouble(q.Df) &&

        in.ReadFlag(z.InpFlg) && in.ReadDouble(z.Gs) && in.ReadDouble(z.Gsat) &&
        in.ReadDouble(z.Gsd) && in.ReadDouble(z.Fai) && in.ReadDouble(z.C) &&
        in.ReadDouble(z.Gsf) && in.ReadDouble(z.Gsatf) && in.ReadDouble(z.Gsdf) &&
        in.ReadDouble(z.Faif) && in.ReadDouble(z.Cf) && in.ReadDouble(z.Gc) &&
        in.ReadDouble(z.Sck) && in.ReadDouble(z.Sca) && in.ReadDouble(z.Scat) &&
        in.ReadDouble(z.Tca) && in.ReadDouble(z.Scae) && in.ReadDouble(z.Scate) &&
        in.ReadDouble(z.Tcae) && in.ReadDouble(z.Gw) &&

        in.ReadFlag(k.InpFlg) && in.ReadDouble(k.H1) && in.ReadDouble(k.H2) &&
        in.ReadDouble(k.B1) && in.ReadDouble(k.B2) && in.ReadDouble(k.B3) &&
        in.ReadDouble(k.B4) && in.ReadDouble(k.Hwf) && in.ReadDouble(k.Hwb) &&
        in.ReadDouble(k.Hwfe) && in.ReadDouble(k.Hwbe) && in.ReadDouble(k.Hs) &&

        in.ReadFlag(m.InpFlg) && in.ReadLong(m.Morido) && in.ReadDouble(m.N) &&
        in.ReadDouble(m.X) && in.ReadDouble(m.Q) && in.ReadDouble(m.xe) && in.ReadDouble(m.Qe) &&
        in.ReadDouble(m.X1) && in.ReadDouble(m.X2) && in.ReadDouble(m.Ho) &&
        in.ReadDouble(m.Q1) && in.ReadDouble(m.Q2) && in.ReadDouble(m.Q3) &&
        in.ReadDouble(m.Q1e) && in.ReadDouble(m.Q2e) && in.ReadDouble(m.Q3e) &&

        in.ReadFlag(t.InpFlg) && in.ReadLong(t.IsTokki) && in.ReadDouble(t.X) &&
        in.ReadDouble(t.B) && in.ReadDouble(t.h) && in.ReadDouble(t.Fai) && in.ReadDouble(t.C) &&
        in.ReadDouble(t.Myu) && in.ReadDouble(t.CB) &&

        in.ReadFlag(sm.InpFlg) && in.ReadLong(sm.Method) && in.ReadLong(sm.DeltaSW) &&
        in.ReadDouble(sm.Delta1) && in.ReadDouble(sm.Delta2) && in.ReadLong(sm.Bunpu) &&
        in.ReadLong(sm.KiridoSW) && in.ReadDouble(sm.X) && in.ReadDouble(sm.THT) &&
        in.ReadDouble(sm.Fai);
    // Relies on a failed read having set a nonzero error, since LoadInputFile takes 0 as success.
    if (!ok)
        return in.error();

    for (int i = 1; i <= 2; ++i) {
        // A scanner error takes precedence; with none set, the refusal came from the row count
        // check.
        if (!ReadInpSp(in, *s.InpSp[i]))
            return in.error() != 0 ? in.error() : InputFileErrors::InvalidValue;
    }
    if (!ReadInpSonota(in, *s.InpSonota))
        return in.error() != 0 ? in.error() : InputFileErrors::InvalidValue;
    // Runs last because it needs the complete set; its result decides whether LoadInputFile stores
    // the groups.
    return CheckInputValues(s);
}

} // namespace

// Parses into a separate set and stores it only once reading and checking have both given 0, so a
// file that fails halfway never reaches the record. Exceptions become error numbers here;
// bad_alloc is caught first because the std::exception handler would also match it.
bool LoadInputFile(const std::string& path, long& errCode)
{
    try {
        std::string bytes;
        long err = ReadInputFileBytes(path, bytes);
        InputGroupSet groups = FreshInputGroups();
        if (err == 0) {
            InputFileScanner in(bytes);
            err = ReadInputGroups(in, groups);
        }
        if (err != 0) {
            errCode = err;
            return false;
        }
        StoreInputGroups(groups);
        return true;
    } catch (const std::bad_alloc&) {
        errCode = InputFileErrors::OutOfMemory;
        return false;
    } catch (const std::exception&) {
        errCode = InputFileErrors::InternalError;
        return false;
    }
}

// Reads the whole file instead of only opening it, so a size over the bound or a disk error
// partway is reported too. The content is not parsed: a result of 0 does not mean that
// LoadInputFile will succeed.
long InputFileReadProblem(const std::string& path)
{
    try {
        std::string bytes;
        const long err = ReadInputFileBytes(path, bytes);
        if (err != 0)
            return err;
        return bytes.empty() ? InputFileErrors::EmptyFile : 0;
    } catch (const std::bad_alloc&) {
        return InputFileErrors::OutOfMemory;
    }
}

namespace {

// Code points of UTF-8 text, each as its own string.
std::vector<std::string> CodePoints(const std::string& utf8)
{
    std::vector<std::string> points;
    for (unsigned char c : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte starts a new
        // character. For C3 A9, C3 & C0 = C0 opens a string and A9 & C0 = 80 joins it. The empty
        // test keeps back() valid if the text starts with a continuation byte.
        if ((c & 0xC0) != 0x80 || points.empty())
            points.emplace_back();
        points.back() += static_cast<char>(c);
    }
    return points;
}

} // namespace

// Takes the third line, converts it to UTF-8 and cuts it into characters, so that the column
// counts characters and not bytes. Each failure, exceptions included, gives "error".
std::string ReadInputFileVersion(const std::string& path)
{
    static const std::string Error = "error";
    // The version text starts at this character of the third line.
    constexpr std::size_t VersionColumn = 33;
    try {
        std::string bytes;
        if (ReadInputFileBytes(path, bytes) != 0)
            return Error;
        InputFileScanner in(bytes);
        std::string line;
        for (int i = 0; i < 3; ++i) {
            if (!in.ReadLine(line))
                return Error;
        }
        const auto utf8 = Cp932ToUtf8(line);
        if (!utf8)
            return Error;
        const std::vector<std::string> points = CodePoints(*utf8);
        if (points.size() < VersionColumn)
            return Error;
        std::string version;
        // Starts at index 32, column 33, and leaves out the line's last character. A line of 37
        // characters gives indices 32 to 35, a four-character version such as 1.00; one of exactly
        // 33 gives an empty version, not "error".
        for (std::size_t i = VersionColumn - 1; i + 1 < points.size(); ++i)
            version += points[i];
        return version;
    } catch (const std::exception&) {
        return Error;
    }
}

} // namespace kelpo
