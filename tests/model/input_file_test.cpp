/*
 * Saves and reloads the design held in Globals() and checks the file as bytes, as CP932 lines and
 * as fields read back. Most cases change the global record, call SaveInputFile or LoadInputFile on
 * a path from the fixture, and then inspect the file, the error number or the record. The record
 * is shared state, so a case that needs defaults again midway calls ResetInputData itself, and a
 * case that saves without filling anything relies on starting from the defaults. FillDesign and
 * Describe serve the round trip: one sets the fields, the other turns them into a string that
 * compares in one step. The last two cases touch no file and check the text of error messages.
 */
#include "input_file_fixture.h"

#include "model/input_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kelpo {
namespace {

using test::Cp932;
using test::InputFileTest;
using test::JoinCrLf;
using test::ReadBytes;
using test::SplitCrLf;
using test::WriteBytes;

// Fills every group with values other than its defaults, with rows in both
// distributions and in the external loads.
void FillDesign()
{
    // The references below point into the live global groups, so each assignment changes the
    // design that the next SaveInputFile writes.
    ProgramRecord& g = Globals();
    auto& j = *g.InpJyoken;
    // Braced values are matched by position, so a new or moved member in a group shifts the values
    // after it. The comma in the title must survive inside the quotes, and ～ and ① need two bytes
    // each in CP932.
    j = {true, "擁壁 No.1, 左岸～①", 0.15, 6.5, 3.5, 1.6, 1.25, 0.55, 5, 2, 0.75};
    auto& q = *g.InpQa;
    q = {true, 2, 210.5, 315.25, 12, 32.5, 18.5, 9.5, 1.2};
    auto& z = *g.InpZairyo;
    // The numbers in this group all differ from one another, so a value read into a neighbouring
    // field shows up in the comparison.
    z.InpFlg = true;
    z.Gs = 17.5;
    z.Gsat = 19.5;
    z.Gsd = 9.5;
    z.Fai = 32;
    z.C = 1.5;
    z.Gsf = 17;
    z.Gsdf = 9;
    z.Gsatf = 20;
    z.Faif = 28;
    z.Cf = 2.5;
    z.Gc = 24.5;
    z.Sck = 21;
    z.Sca = 5;
    z.Scat = 0.25;
    z.Tca = 0.36;
    z.Scae = 7.5;
    z.Scate = 0.375;
    z.Tcae = 0.54;
    z.Gw = 9.81;
    auto& k = *g.InpKeijyo;
    k = {true, 0.5, 3.5, 0.8, 0.35, 0.5, 1.2, 0.3, 1.1, 0.25, 1.05, 0.9};
    auto& m = *g.InpMorido;
    m = {true, 3, 1.5, 0.5, 12, 0.7, 6, 1.5, 3, 1.25, 2, 4, 8, 1, 2, 3};
    auto& t = *g.InpTokki;
    t = {true, 1, 0.8, 0.4, 0.3, 33, 4, 0.55, 1};
    auto& sm = *g.InpSpMethod;
    sm = {true, 2, 2, 20, 15, 3, 1, 0.6, 45, 38};
    for (int i = 1; i <= 2; ++i) {
        auto& sp = *g.InpSp[i];
        // The two entries get opposite flags, so a loader that mixed them up or filled one twice
        // would be noticed.
        sp.InpFlg = i == 1;
        sp.Xp = 2.3 * i;
        sp.h = 4.5;
        sp.Jei = -5.5;
        // 20/3 has no finite decimal form. Its 15-digit text is 6.66666666666667, about 3e-15 away
        // from the double, so this field alone needs a tolerance after a reload.
        sp.Delta = 20 / 3.0;
        sp.Pa.Add(1.5, 0, 0, 10.25);
        // A value this small is written with an exponent, -3E-07 for the first entry, which takes
        // the row through that form in both directions.
        sp.Pa.Add(2.0, 12.5, 10.25, -3e-7 * i);
    }
    g.InpSonota->InpFlg = true;
    g.InpSonota->Gairyoku.Add("荷重", 10, 5, 1.5, 2, 2);
    // An empty name must come back as an empty text and not swallow the numbers that follow it.
    g.InpSonota->Gairyoku.Add("", -1.25, 0, 0.125, 1e-6, 0);
    g.InpSonota->Gairyoku.Add("防護柵, 衝突", 0, 30, 0, 4.5, 1);
}

// Every field of every group, so that two designs can be compared field by field.
std::string Describe(const ProgramRecord& g)
{
    // Each value ends with a semicolon, so neighbours cannot run together: 1 and 23 give "1;23;",
    // not the same text as 12 and 3.
    std::string d;
    auto num = [&d](double v) {
        char buf[40];
        // Seventeen significant digits tell any two different finite doubles apart, so equal
        // strings mean equal values and not just equal rounding. The longest such number has 24
        // characters, which fits the buffer with the semicolon and the terminator.
        std::snprintf(buf, sizeof buf, "%.17g;", v);
        d += buf;
    };
    const auto& j = *g.InpJyoken;
    d += j.Title + ";";
    // Flags and whole numbers are cast because a braced list in a range-for needs one element
    // type.
    for (double v : {double(j.InpFlg), j.Kh, j.N, j.Ne, j.Fa, j.Fae, j.Myu, j.CB, double(j.IsPp), j.D})
        num(v);
    const auto& q = *g.InpQa;
    for (double v : {double(q.InpFlg), double(q.Siji), q.Qa, q.Qae, q.C, q.Fai, q.G1, q.G2, q.Df})
        num(v);
    const auto& z = *g.InpZairyo;
    for (double v : {double(z.InpFlg), z.Gs, z.Gsat, z.Gsd, z.Fai, z.C, z.Gsf, z.Gsdf, z.Gsatf, z.Faif,
                     z.Cf, z.Gc, z.Sck, z.Sca, z.Scat, z.Tca, z.Scae, z.Scate, z.Tcae, z.Gw})
        num(v);
    const auto& k = *g.InpKeijyo;
    for (double v : {double(k.InpFlg), k.H1, k.H2, k.B1, k.B2, k.B3, k.B4, k.Hwf, k.Hwb, k.Hwfe, k.Hwbe, k.Hs})
        num(v);
    const auto& m = *g.InpMorido;
    for (double v : {double(m.InpFlg), double(m.Morido), m.N, m.X, m.Q, m.xe, m.Qe, m.X1, m.X2, m.Ho,
                     m.Q1, m.Q2, m.Q3, m.Q1e, m.Q2e, m.Q3e})
        num(v);
    const auto& t = *g.InpTokki;
    for (double v : {double(t.InpFlg), double(t.IsTokki), t.X, t.B, t.h, t.Fai, t.C, t.Myu, t.CB})
        num(v);
    const auto& sm = *g.InpSpMethod;
    for (double v : {double(sm.InpFlg), double(sm.Method), double(sm.DeltaSW), sm.Delta1, sm.Delta2,
                     double(sm.Bunpu), double(sm.KiridoSW), sm.X, sm.THT, sm.Fai})
        num(v);
    for (int i = 1; i <= 2; ++i) {
        const auto& sp = *g.InpSp[i];
        // The row count goes in ahead of the rows, so a lost or added row changes the text even
        // before its values are compared.
        for (double v : {double(sp.InpFlg), sp.Xp, sp.h, sp.Jei, sp.Delta, double(sp.Pa.Count())})
            num(v);
        for (const auto& r : sp.Pa)
            for (double v : {r->h, r->Delta, r->PU, r->PL})
                num(v);
    }
    num(g.InpSonota->InpFlg);
    num(static_cast<double>(g.InpSonota->Gairyoku.Count()));
    for (const auto& r : g.InpSonota->Gairyoku) {
        d += r->Name + ";";
        for (double v : {r->Pv, r->Ph, r->X, r->y, double(r->Tekiyou)})
            num(v);
    }
    return d;
}

TEST_F(InputFileTest, DefaultDesignMatchesTheGoldenFile)
{
    long err = -7;
    ASSERT_TRUE(SaveInputFile(Path("d.klp"), err));
    EXPECT_EQ(err, -7); // left unchanged on success
    const std::string bytes = ReadBytes(Path("d.klp"));
    // The whole-file comparison decides the case. The line checks below tell where a difference
    // lies.
    EXPECT_EQ(bytes, ReadBytes(test::GoldenDefaultPath()));

    const auto lines = SplitCrLf(bytes);
    // The table below reads lines up to index 103, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 104u);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // No bare line feed or carriage return anywhere.
    EXPECT_EQ(JoinCrLf(lines), bytes);

    struct LineCase {
        int line; // 1-based
        std::string text; // UTF-8
    };
    const LineCase cases[] = {
        {1, "MORVENDA INPUT FILE FORMAT V1：(未定義)"},
        {2, "PRODUCT NAME                   [ケルポミナトゥス]"},
        {3, "INPUT FILE VERSION             [1.00]"},
        {4, "#FALSE#"},
        {5, "\"(未定義)\""},
        {6, " 0 "},   // Kh
        {7, " 6 "},   // N
        {13, " 1 "},  // IsPp
        {15, "#FALSE#"},
        {17, " 200 "}, // Qa
        {31, " 19 "},  // Gsatf stands before
        {32, " 10 "},  // Gsdf
        {37, " 5.5 "}, // Sca
        {40, " 8.25 "}, // Scae
        {41, " 0.45 "},
        {42, " 0.585 "},
        {43, " 10 "},  // Gw
        {44, "#FALSE#"},
        {56, "#FALSE#"},
        {58, " 999.9 "},
        {72, "#FALSE#"},
        {81, "#FALSE#"},
        {91, "#FALSE#"},
        {96, " 0 "},   // row count of InpSp 1
        {97, "#FALSE#"},
        {102, " 0 "},  // row count of InpSp 2
        {103, "#FALSE#"},
        {104, " 0 "},  // row count of InpSonota
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(lines[c.line - 1], Cp932(c.text)) << "line " << c.line;
    // The bracket of the header lines stands at character 32.
    EXPECT_EQ(lines[1].find('['), 31u);
    EXPECT_EQ(lines[2].find('['), 31u);
}

TEST_F(InputFileTest, RowsAreWrittenOnOneLineEach)
{
    ProgramRecord& g = Globals();
    g.InpSp[1]->Pa.Add(1, 0, 2.5, 3);
    g.InpSp[2]->Pa.Add(0.5, -1, 0, 0.25);
    g.InpSonota->Gairyoku.Add("荷重", 10, 5, 1.5, 2, 2);
    long err = 0;
    ASSERT_TRUE(SaveInputFile(Path("r.klp"), err));
    const auto lines = SplitCrLf(ReadBytes(Path("r.klp")));
    // The 104 lines of the default design plus one line for each of the three rows. The row of the
    // first entry also pushes the count of the second from index 101 to 102.
    ASSERT_EQ(lines.size(), 107u);
    EXPECT_EQ(lines[95], " 1 ");
    // A number carries its own sign place in front and a blank behind. Two blanks therefore stand
    // between non-negative values, and only one before a minus sign, as in the row of the second
    // entry.
    EXPECT_EQ(lines[96], " 1  0  2.5  3 ");
    EXPECT_EQ(lines[102], " 1 ");
    EXPECT_EQ(lines[103], " 0.5 -1  0  0.25 ");
    EXPECT_EQ(lines[105], " 1 ");
    EXPECT_EQ(lines[106], Cp932("\"荷重\", 10  5  1.5  2  2 "));
}

TEST_F(InputFileTest, RoundTripKeepsEveryFieldAndTheBytes)
{
    FillDesign();
    // Taken before the save, so a save that altered the design would also make the final
    // comparison fail.
    const std::string before = Describe(Globals());
    long err = 0;
    ASSERT_TRUE(SaveInputFile(Path("a.klp"), err)) << err;

    ResetInputData();
    // Proves that the reset really changed the design. Otherwise a load that did nothing would
    // pass the comparison below.
    ASSERT_NE(Describe(Globals()), before);
    ASSERT_TRUE(LoadInputFile(Path("a.klp"), err)) << err;
    // Every value written here has at most 15 significant digits except 20/3,
    // which comes back as its 15-digit text.
    ProgramRecord& g = Globals();
    EXPECT_NEAR(g.InpSp[1]->Delta, 20 / 3.0, 1e-13);
    // With the rounded field put back to its exact value in both entries, everything else can be
    // compared without a tolerance.
    g.InpSp[1]->Delta = g.InpSp[2]->Delta = 20 / 3.0;
    EXPECT_EQ(Describe(g), before);

    ASSERT_TRUE(SaveInputFile(Path("b.klp"), err)) << err;
    // The second save starts from reloaded data, so equal bytes show that writing, reading and
    // writing again is stable.
    EXPECT_EQ(ReadBytes(Path("b.klp")), ReadBytes(Path("a.klp")));
}

TEST_F(InputFileTest, GoldenFileReadsBackAndWritesAgainByteForByte)
{
    FillDesign(); // replaced as a whole by the file's defaults
    long err = 0;
    ASSERT_TRUE(LoadInputFile(test::GoldenDefaultPath(), err)) << err;
    // The defaults of 1.5 times the normal stresses come back from their 15-digit text.
    EXPECT_EQ(Globals().InpZairyo->Scate, 0.45);
    EXPECT_EQ(Globals().InpJyoken->Title, "(未定義)");
    EXPECT_FALSE(Globals().InpJyoken->InpFlg);
    EXPECT_EQ(Globals().InpSonota->Gairyoku.Count(), 0);
    EXPECT_EQ(Globals().InpSp[1]->Pa.Count(), 0);
    // The reloaded 0.45 and the computed default 0.3 * 1.5 are neighbouring doubles, not the same
    // one. Both print as 0.45 in 15 digits, so the bytes still agree.
    ASSERT_TRUE(SaveInputFile(Path("again.klp"), err)) << err;
    EXPECT_EQ(ReadBytes(Path("again.klp")), ReadBytes(test::GoldenDefaultPath()));
}

TEST_F(InputFileTest, LoadReplacesTheObjectsAndRestoresTheFlags)
{
    FillDesign();
    long err = 0;
    ASSERT_TRUE(SaveInputFile(Path("a.klp"), err));
    ResetInputData();
    // This second owner keeps the old object alive during the load. Its address cannot be reused
    // meanwhile, which makes the pointer comparison below meaningful.
    auto kept = Globals().InpSonota;
    ASSERT_TRUE(LoadInputFile(Path("a.klp"), err));
    const ProgramRecord& g = Globals();
    EXPECT_NE(g.InpSonota, kept);
    // The three loads of the file went into the new object, not into the one still held here.
    EXPECT_EQ(kept->Gairyoku.Count(), 0);
    EXPECT_NE(g.InpSp[1], g.InpSp[2]);
    EXPECT_TRUE(g.InpSp[1]->InpFlg);
    EXPECT_FALSE(g.InpSp[2]->InpFlg);
    ASSERT_EQ(g.InpSonota->Gairyoku.Count(), 3);
    // Item counts from 1, so this is the first row added by FillDesign.
    auto load = g.InpSonota->Gairyoku.Item(1);
    EXPECT_EQ(load->Name, "荷重");
    EXPECT_EQ(load->Pv, 10);
    EXPECT_EQ(load->Ph, 5);
    EXPECT_EQ(load->X, 1.5);
    EXPECT_EQ(load->y, 2);
    EXPECT_EQ(load->Tekiyou, 2);
    EXPECT_EQ(g.InpSonota->Gairyoku.Item(2)->Name, "");
    EXPECT_EQ(g.InpSonota->Gairyoku.Item(3)->Name, "防護柵, 衝突");
    EXPECT_EQ(g.InpSp[2]->Pa.Item(2)->Delta, 12.5);
}

TEST_F(InputFileTest, EmptyTitleIsTwoQuotesAndReadsBackEmpty)
{
    Globals().InpJyoken->Title = "";
    long err = 0;
    ASSERT_TRUE(SaveInputFile(Path("e.klp"), err));
    const auto lines = SplitCrLf(ReadBytes(Path("e.klp")));
    // The first header line repeats the title after its colon, so an empty title leaves the line
    // ending there.
    EXPECT_EQ(lines[0], Cp932("MORVENDA INPUT FILE FORMAT V1："));
    EXPECT_EQ(lines[4], "\"\"");
    // A different title before the load, so that the empty one can only come from the file.
    Globals().InpJyoken->Title = "x";
    ASSERT_TRUE(LoadInputFile(Path("e.klp"), err));
    EXPECT_EQ(Globals().InpJyoken->Title, "");
}

TEST_F(InputFileTest, SaveRefusesWhatCannotBeReadBack)
{
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to a plain function pointer. Each one damages
        // a single thing in an otherwise default design.
        void (*spoil)(ProgramRecord&);
        long error;
    };
    const Case cases[] = {
        {"quote in title", [](ProgramRecord& g) { g.InpJyoken->Title = "A\"B"; }, InputFileErrors::TextNotStorable},
        {"line feed in title", [](ProgramRecord& g) { g.InpJyoken->Title = "A\nB"; }, InputFileErrors::TextNotStorable},
        {"carriage return in title", [](ProgramRecord& g) { g.InpJyoken->Title = "A\rB"; }, InputFileErrors::TextNotStorable},
        {"no cp932 form", [](ProgramRecord& g) { g.InpJyoken->Title = "😀"; }, InputFileErrors::TextNotStorable},
        {"quote in load name", [](ProgramRecord& g) { g.InpSonota->Gairyoku.Add("5\"", 1, 1, 1, 1, 0); }, InputFileErrors::TextNotStorable},
        {"line break in load name", [](ProgramRecord& g) { g.InpSonota->Gairyoku.Add("a\r\nb", 1, 1, 1, 1, 0); }, InputFileErrors::TextNotStorable},
        {"NaN", [](ProgramRecord& g) { g.InpKeijyo->H2 = std::numeric_limits<double>::quiet_NaN(); }, InputFileErrors::InvalidValue},
        {"infinity in a row", [](ProgramRecord& g) { g.InpSp[2]->Pa.Add(1, 0, HUGE_VAL, 0); }, InputFileErrors::InvalidValue},
        {"choice out of set", [](ProgramRecord& g) { g.InpMorido->Morido = 4; }, InputFileErrors::InvalidValue},
        {"load case out of set", [](ProgramRecord& g) { g.InpSonota->Gairyoku.Add("a", 1, 1, 1, 1, 3); }, InputFileErrors::InvalidValue},
        {"missing group", [](ProgramRecord& g) { g.InpTokki.reset(); }, InputFileErrors::ObjectNotSet},
    };
    for (const Case& c : cases) {
        // The damage of the previous case stays in the global record, down to a group pointer set
        // to null, so each round needs fresh groups.
        ResetInputData();
        const std::string path = Path("keep.klp");
        WriteBytes(path, "previous contents");
        c.spoil(Globals());
        long err = 0;
        EXPECT_FALSE(SaveInputFile(path, err)) << c.name;
        EXPECT_EQ(err, c.error) << c.name;
        // The file that was there is untouched, and nothing else was left behind.
        EXPECT_EQ(ReadBytes(path), "previous contents") << c.name;
        EXPECT_EQ(Entries(), std::vector<std::string>{"keep.klp"}) << c.name;
    }
}

TEST_F(InputFileTest, FailedWriteLeavesNoFileBehind)
{
    struct Case {
        std::string path;
        long error;
    };
    std::filesystem::create_directory(Path("folder"));
    // The file inside makes the folder non-empty and shows at the end that a refused save did not
    // clear it out.
    WriteBytes(Path("folder/inside"), "x");
    // An absent parent folder gives PathNotFound. A folder as the target, with or without the
    // trailing slash, and an empty path give PathFileAccess.
    const Case cases[] = {
        {Path("missing/x.klp"), InputFileErrors::PathNotFound},
        {Path("folder"), InputFileErrors::PathFileAccess}, // a folder cannot be replaced by a file
        {Path("folder/"), InputFileErrors::PathFileAccess},
        {"", InputFileErrors::PathFileAccess},
    };
    for (const Case& c : cases) {
        long err = 0;
        EXPECT_FALSE(SaveInputFile(c.path, err)) << c.path;
        EXPECT_EQ(err, c.error) << c.path;
    }
    auto names = Entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>{"folder"});
    EXPECT_EQ(ReadBytes(Path("folder/inside")), "x");
}

TEST_F(InputFileTest, WriteFailingHalfwayKeepsThePreviousFile)
{
    // Rows enough for a file well beyond the size limit set below, so that the disk
    // write itself fails after its first bytes.
    for (int i = 0; i < 200; ++i)
        Globals().InpSonota->Gairyoku.Add("外力" + std::to_string(i), i, 1.5, 2.5, 3.5, 2);
    const std::string path = Path("keep.klp");
    WriteBytes(path, "previous contents");

    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write returns an error instead, so this has to happen before the limit is
    // lowered.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    long err = 0;
    // The result is kept and checked later, because the limit covers the whole process and a
    // failing ASSERT would return before it was lifted.
    const bool saved = SaveInputFile(path, err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Restored after the limit, so no write can meet the default handler while the small limit is
    // in force.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(err, InputFileErrors::PathFileAccess);
    EXPECT_EQ(ReadBytes(path), "previous contents");
    EXPECT_EQ(Entries(), std::vector<std::string>{"keep.klp"});

    // Without the limit the same design is written whole.
    ASSERT_TRUE(SaveInputFile(path, err)) << err;
    EXPECT_EQ(SplitCrLf(ReadBytes(path)).size(), 104u + 200u);
}

TEST_F(InputFileTest, SaveReplacesAnExistingFileAndKeepsItsPermissions)
{
    const std::string path = Path("p.klp");
    WriteBytes(path, "old");
    // With a umask of 022 a newly created file would get 0644, so 0640 after the save shows that
    // the old permissions were carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    long err = 0;
    ASSERT_TRUE(SaveInputFile(path, err));
    EXPECT_EQ(ReadBytes(path), ReadBytes(test::GoldenDefaultPath()));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A new file gets the usual permissions, not those of a private temporary file.
    const std::string fresh = Path("new.klp");
    ASSERT_TRUE(SaveInputFile(fresh, err));
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    // For a umask of 022 this expects 0666 & ~022, which is 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST(InputFileMessage, ErrorNumberIsGroupedByThousands)
{
    const std::string tail = "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";
    struct Case {
        long code;
        const char* number;
    };
    // Commas are set from the right, and the minus sign does not count as a digit: -1234 becomes
    // -1,234. The numbers here get no explaining line; the closing text follows directly.
    const Case cases[] = {{0, "0"}, {62, "62"}, {380, "380"}, {1234, "1,234"}, {75000, "75,000"},
                          {1234567, "1,234,567"}, {-1234, "-1,234"}};
    for (const Case& c : cases) {
        EXPECT_EQ(InputFileErrorMessage("読めません。", c.code),
                  std::string("読めません。（ｴﾗｰｺｰﾄﾞ ： ") + c.number + "）" + tail)
            << c.code;
    }
    // A number of this module's own also says what was wrong.
    const std::string own = InputFileErrorMessage("書けません。", InputFileErrors::TextNotStorable);
    // A search from position 0 backwards can only match at the start, which makes this a prefix
    // test. The line feed at its end shows that an explanation follows the number.
    EXPECT_EQ(own.rfind("書けません。（ｴﾗｰｺｰﾄﾞ ： 1,001）\n", 0), 0u) << own;
    // Only the word for a line break is looked for, so the rest of the explanation may be reworded
    // without breaking the test.
    EXPECT_NE(own.find("改行"), std::string::npos);
    EXPECT_EQ(own.substr(own.size() - tail.size()), tail);
}

TEST(InputFileMessage, FilesThatCannotBeReachedSayWhy)
{
    const std::string tail = "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";
    struct Case {
        long code;
        const char* head;
    };
    // The parts come in a fixed order: the caller's sentence, the number in brackets, a line feed,
    // the reason, then the closing text. Numbers from 1,000 up are grouped here as well.
    const Case cases[] = {
        {InputFileErrors::FileNotFound, "読めません。（ｴﾗｰｺｰﾄﾞ ： 53）\nﾌｧｲﾙが見つかりません。"},
        {InputFileErrors::PathNotFound, "読めません。（ｴﾗｰｺｰﾄﾞ ： 76）\nﾌｫﾙﾀﾞが見つかりません。"},
        {InputFileErrors::PermissionDenied, "読めません。（ｴﾗｰｺｰﾄﾞ ： 70）\nﾌｧｲﾙまたはﾌｫﾙﾀﾞへのｱｸｾｽ権限がありません。"},
        {InputFileErrors::EmptyFile, "読めません。（ｴﾗｰｺｰﾄﾞ ： 1,002）\nﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。"},
        {InputFileErrors::NotAFile, "読めません。（ｴﾗｰｺｰﾄﾞ ： 1,003）\nﾌｧｲﾙではありません（ﾌｫﾙﾀﾞ，ﾊﾟｲﾌﾟ，ﾃﾞﾊﾞｲｽなど）。"},
        {InputFileErrors::TooLarge, "読めません。（ｴﾗｰｺｰﾄﾞ ： 1,004）\n入力ﾃﾞｰﾀﾌｧｲﾙとしては大きすぎます（上限 16 MiB）。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputFileErrorMessage("読めません。", c.code), std::string(c.head) + tail) << c.code;
}

} // namespace
} // namespace kelpo
