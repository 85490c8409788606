/*
 * Checks how input files are read: which ones LoadInputFile refuses and with which error number,
 * which unusual forms it accepts, and how the version text is cut from the third line. Most inputs
 * are made from the default file on disk by replacing a line, cutting the end or exchanging the
 * rows, and are written to the fixture's scratch folder. A refused file must leave the design in
 * memory as it was, so the tests keep the old pointers and compare them after the call. The line
 * numbers used here are tied to the layout of the default file.
 */
#include "input_file_fixture.h"

#include "model/input_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace kelpo {
namespace {

using test::Cp932;
using test::InputFileTest;
using test::JoinCrLf;
using test::ReadBytes;
using test::SplitCrLf;
using test::WriteBytes;

// The lines of the default file with one line replaced (1-based line number).
std::string DefaultWithLine(int line, const std::string& bytes)
{
    auto lines = SplitCrLf(ReadBytes(test::GoldenDefaultPath()));
    lines.at(static_cast<std::size_t>(line - 1)) = bytes;
    return JoinCrLf(lines);
}

// The default file cut after its first n lines.
std::string DefaultFirstLines(std::size_t n)
{
    auto lines = SplitCrLf(ReadBytes(test::GoldenDefaultPath()));
    // n must not exceed the number of lines in the file: resize would then add empty lines instead
    // of cutting.
    lines.resize(n);
    return JoinCrLf(lines);
}

// The default file with its row counts and rows replaced from line 96 on.
std::string DefaultWithRows(const std::vector<std::string>& tail)
{
    auto lines = SplitCrLf(ReadBytes(test::GoldenDefaultPath()));
    lines.resize(95);
    lines.insert(lines.end(), tail.begin(), tail.end());
    return JoinCrLf(lines);
}

// The contents are a function, so each file is built only when its case runs; name appears in the
// message of a failed check.
struct BadFile {
    const char* name;
    std::function<std::string()> bytes;
    long error;
};

std::vector<BadFile> BadFiles()
{
    const std::string sp2 = "#FALSE#\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 ";
    // The expected numbers also fix the order of the checks. A count of 2000000000 with one row
    // behind it must give InvalidValue, not InputPastEnd, so the bound is tested before the rows
    // are read. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, hence Overflow. A
    // quoted name that never closes runs to the end of the file and gives InputPastEnd.
    return {
        {"empty", [] { return std::string(); }, InputFileErrors::InputPastEnd},
        {"header only", [] { return DefaultFirstLines(3); }, InputFileErrors::InputPastEnd},
        {"two lines", [] { return DefaultFirstLines(2); }, InputFileErrors::InputPastEnd},
        {"ends in the materials", [] { return DefaultFirstLines(30); }, InputFileErrors::InputPastEnd},
        {"ends before the load count", [] { return DefaultFirstLines(103); }, InputFileErrors::InputPastEnd},
        {"ends in the layer rows",
         [] { return DefaultWithRows({" 3 ", " 1  0  2  3 ", " 1  0  3  4 "}); },
         InputFileErrors::InputPastEnd},
        {"ends inside a layer row", [] { return DefaultWithRows({" 1 ", " 1  0  2 "}); },
         InputFileErrors::InputPastEnd},
        {"ends in the load rows",
         [sp2] { return DefaultWithRows({" 0 ", sp2, "#TRUE#", " 2 ", "\"a\", 1  2  3  4  0 "}); },
         InputFileErrors::InputPastEnd},
        {"load name never closed",
         [sp2] { return DefaultWithRows({" 0 ", sp2, "#TRUE#", " 1 ", "\"a, 1  2  3  4  0 "}); },
         InputFileErrors::InputPastEnd},
        {"garbled flag", [] { return DefaultWithLine(15, "#FALS#"); }, InputFileErrors::TypeMismatch},
        {"garbled number", [] { return DefaultWithLine(20, " 3O "); }, InputFileErrors::TypeMismatch},
        {"empty number line", [] { return DefaultWithLine(6, ""); }, InputFileErrors::TypeMismatch},
        {"NaN", [] { return DefaultWithLine(45, " NaN "); }, InputFileErrors::TypeMismatch},
        {"infinity", [] { return DefaultWithLine(45, " inf "); }, InputFileErrors::TypeMismatch},
        {"number beyond double", [] { return DefaultWithLine(45, " 1E+400 "); }, InputFileErrors::Overflow},
        {"choice beyond 32 bits", [] { return DefaultWithLine(13, " 4294967297 "); }, InputFileErrors::Overflow},
        {"title over two lines", [] { return DefaultWithLine(5, "\"A\r\nB\""); }, InputFileErrors::TypeMismatch},
        {"title not cp932", [] { return DefaultWithLine(5, "\"\x81\""); }, InputFileErrors::TypeMismatch},
        {"IsPp 0", [] { return DefaultWithLine(13, " 0 "); }, InputFileErrors::InvalidValue},
        {"Siji 3", [] { return DefaultWithLine(16, " 3 "); }, InputFileErrors::InvalidValue},
        {"Morido 4", [] { return DefaultWithLine(57, " 4 "); }, InputFileErrors::InvalidValue},
        {"IsTokki 2", [] { return DefaultWithLine(73, " 2 "); }, InputFileErrors::InvalidValue},
        {"Method 0", [] { return DefaultWithLine(82, " 0 "); }, InputFileErrors::InvalidValue},
        {"DeltaSW -1", [] { return DefaultWithLine(83, "-1 "); }, InputFileErrors::InvalidValue},
        {"Bunpu 4", [] { return DefaultWithLine(86, " 4 "); }, InputFileErrors::InvalidValue},
        {"KiridoSW 2", [] { return DefaultWithLine(87, " 2 "); }, InputFileErrors::InvalidValue},
        {"Tekiyou 3",
         [sp2] { return DefaultWithRows({" 0 ", sp2, "#TRUE#", " 1 ", "\"a\", 1  2  3  4  3 "}); },
         InputFileErrors::InvalidValue},
        {"huge layer count", [] { return DefaultWithRows({" 2000000000 ", " 1  0  2  3 "}); },
         InputFileErrors::InvalidValue},
        {"layer count one beyond the bound",
         [] { return DefaultWithRows({" " + std::to_string(MaxInputFileRows + 1) + " "}); },
         InputFileErrors::InvalidValue},
        {"negative layer count", [] { return DefaultWithRows({"-1 "}); }, InputFileErrors::InvalidValue},
        {"layer count with a fraction",
         [] { return DefaultWithRows({" 2.5 ", " 1  0  2  3 ", " 1  0  3  4 ", " 1  0  3  4 "}); },
         InputFileErrors::InvalidValue},
        {"load count with a fraction",
         [sp2] {
             // Three complete rows follow, so a count rounded to 2 or to 3 would find all its
             // rows; the fraction itself has to be refused.
             return DefaultWithRows({" 0 ", sp2, "#TRUE#", " 2.5 ", "\"a\", 1  2  3  4  0 ", "\"b\", 1  2  3  4  0 ",
                                     "\"c\", 1  2  3  4  0 "});
         },
         InputFileErrors::InvalidValue},
        {"huge load count",
         [sp2] { return DefaultWithRows({" 0 ", sp2, "#TRUE#", " 99999999 "}); },
         InputFileErrors::InvalidValue},
        {"foreign file",
         [] {
             // An array and not a pointer, so that sizeof gives the full length including the zero
             // bytes inside.
             static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
             // The explicit length is needed because a string built from png alone would stop at
             // the first zero byte, after 8 bytes. The 1 taken off is the terminator of the
             // literal.
             return std::string(png, sizeof png - 1);
         },
         InputFileErrors::TypeMismatch},
        {"text file of another kind",
         [] { return std::string("[Main]\r\nTop=100\r\nLeft=200\r\nWidth=300\r\n"); },
         InputFileErrors::TypeMismatch},
    };
}

TEST_F(InputFileTest, BadFilesAreRefusedAndTheDesignIsKept)
{
    for (const BadFile& c : BadFiles()) {
        // Gives every case fresh input objects, so a design damaged by one case can't make the
        // next ones fail or pass.
        ResetInputData();
        ProgramRecord& g = Globals();
        // Marks the design with a title, a flag and one load row. A loader that filled the live
        // objects while parsing would have changed some of them by the time it met the bad value.
        g.InpJyoken->Title = "編集中の設計";
        g.InpJyoken->InpFlg = true;
        g.InpSonota->Gairyoku.Add("荷重", 1, 2, 3, 4, 2);
        // The pointers are compared as well as the contents, since a refused load must not
        // exchange the objects either.
        const auto jyoken = g.InpJyoken;
        const auto sp1 = g.InpSp[1];
        const std::string path = Path("bad.klp");
        WriteBytes(path, c.bytes());

        // Set back to 0 for each case, so a number left by the case before can't satisfy the
        // check.
        long err = 0;
        EXPECT_FALSE(LoadInputFile(path, err)) << c.name;
        EXPECT_EQ(err, c.error) << c.name;
        // The design in memory is the one that was there.
        EXPECT_EQ(g.InpJyoken, jyoken) << c.name;
        EXPECT_EQ(g.InpSp[1], sp1) << c.name;
        EXPECT_EQ(g.InpJyoken->Title, "編集中の設計") << c.name;
        EXPECT_TRUE(g.InpJyoken->InpFlg) << c.name;
        EXPECT_EQ(g.InpSonota->Gairyoku.Count(), 1) << c.name;
    }
}

TEST_F(InputFileTest, FilesThatCannotBeOpenedGiveTheirErrorNumber)
{
    std::filesystem::create_directory(Path("folder"));
    struct Case {
        std::string path;
        long error;
    };
    // Path only joins names, so the list can name the pipe and the large file before they are
    // created below.
    const Case cases[] = {
        {Path("absent.klp"), InputFileErrors::FileNotFound},
        {Path("folder"), InputFileErrors::NotAFile},
        {"", InputFileErrors::FileNotFound},
        {Path("pipe.klp"), InputFileErrors::NotAFile}, // refused, not waited on
        {Path("large.klp"), InputFileErrors::TooLarge},
    };
    // Opening a pipe for reading normally waits until someone writes to it, so a loader that
    // opened it before checking its type would hang the test here.
    ASSERT_EQ(::mkfifo(Path("pipe.klp").c_str(), 0600), 0);
    // One byte past the bound, with the text of a good file at its start.
    WriteBytes(Path("large.klp"), ReadBytes(test::GoldenDefaultPath()));
    // resize_file fills the added part with zero bytes. As text after the last row is not read,
    // the contents alone would load, and only the size can cause the refusal.
    std::filesystem::resize_file(Path("large.klp"), MaxInputFileBytes + 1);
    for (const Case& c : cases) {
        // Taken inside the loop, so each case is compared with the state just before its own call.
        const auto before = Globals().InpJyoken;
        long err = 0;
        EXPECT_FALSE(LoadInputFile(c.path, err)) << c.path;
        EXPECT_EQ(err, c.error) << c.path;
        EXPECT_EQ(Globals().InpJyoken, before) << c.path;
    }
}

TEST_F(InputFileTest, ReadProblemSaysWhyAFileCannotBeReadAtAll)
{
    std::filesystem::create_directory(Path("folder"));
    WriteBytes(Path("empty.klp"), "");
    WriteBytes(Path("blank.klp"), "\r\n");
    WriteBytes(Path("plain.klp"), ReadBytes(test::GoldenDefaultPath()));
    WriteBytes(Path("file"), "x");
    struct Case {
        std::string path;
        long problem;
    };
    // A name that is absent from an existing folder gives FileNotFound. Below "file", which is a
    // plain file and not a folder, the path itself can't be followed and gives PathNotFound.
    const Case cases[] = {
        {Path("absent.klp"), InputFileErrors::FileNotFound},
        {Path("file/below.klp"), InputFileErrors::PathNotFound},
        {Path("folder"), InputFileErrors::NotAFile},
        {Path("empty.klp"), InputFileErrors::EmptyFile},
        {Path("blank.klp"), 0}, // holds something: its contents are judged later
        {Path("plain.klp"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputFileReadProblem(c.path), c.problem) << c.path;
}

TEST_F(InputFileTest, ReaderAcceptsOtherFormsOfTheSameValues)
{
    // Fractions without their leading 0, exponent forms, LF line ends, extra text after
    // the last row: all read as the values they stand for.
    std::string bytes = DefaultWithLine(6, " .25 ");
    auto lines = SplitCrLf(bytes);
    lines[6] = " 6E+00 ";
    lines[103] = " 1 ";
    lines.push_back(Cp932("\"名前\",-1.5E-1  2  3  4  1 "));
    lines.push_back("anything after the last row is not read");
    // Joined by hand with LF alone, as JoinCrLf would put the CR LF back.
    std::string lf;
    for (const auto& l : lines)
        lf += l + "\n";
    WriteBytes(Path("forms.klp"), lf);
    long err = 0;
    ASSERT_TRUE(LoadInputFile(Path("forms.klp"), err)) << err;
    const ProgramRecord& g = Globals();
    // Exact comparison works here: 0.25 has an exact binary form, and -1.5E-1 and -0.15 are the
    // same number, so both round to the same double.
    EXPECT_EQ(g.InpJyoken->Kh, 0.25);
    EXPECT_EQ(g.InpJyoken->N, 6);
    ASSERT_EQ(g.InpSonota->Gairyoku.Count(), 1);
    EXPECT_EQ(g.InpSonota->Gairyoku.Item(1)->Name, "名前");
    EXPECT_EQ(g.InpSonota->Gairyoku.Item(1)->Pv, -0.15);
    EXPECT_EQ(g.InpSonota->Gairyoku.Item(1)->Tekiyou, 1);
}

TEST_F(InputFileTest, VersionIsReadFromTheThirdLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string version;
    };
    // Only the position of the first two lines matters, not their text: the case with "a" and "b"
    // in their place reads its version just as well.
    const std::string head = "MORVENDA INPUT FILE FORMAT V1\r\nPRODUCT NAME\r\n";
    // The version is what remains of the third line without its first 32 characters and its last
    // one. With 37 characters, the last being ']', that leaves 4, "1.00". With 33 nothing is left
    // and the result is empty, with 34 it is the one character "[", and with 32 there is no last
    // character to drop, so the result is "error". Characters are counted after decoding, so a
    // double-byte one counts as one.
    const Case cases[] = {
        {"written file", "", "1.00"},
        {"third line", head + "INPUT FILE VERSION             [1.00]\r\n", "1.00"},
        {"third line without line end", head + "INPUT FILE VERSION             [1.00]", "1.00"},
        {"LF line ends", "a\nb\nINPUT FILE VERSION             [2.50]\n", "2.50"},
        {"other version", head + "INPUT FILE VERSION             [1.01]\r\nrest\r\n", "1.01"},
        {"33 characters", head + std::string(32, '-') + "[", ""},
        {"34 characters", head + std::string(32, '-') + "[X", "["},
        {"32 characters", head + std::string(32, '-'), "error"},
        {"empty third line", head + "\r\n", "error"},
        {"two lines", head, "error"},
        {"empty file", "", "error"},
        {"double-byte characters count once",
         head + Cp932("ＩＮＰＵＴ　ＦＩＬＥ　ＶＥＲＳＩＯＮ　　　　　　　　　　　　　[版１]"), "版１"},
        {"not cp932", head + std::string(32, '-') + "\x81\x20", "error"},
    };
    for (const Case& c : cases) {
        const std::string path = Path("v.klp");
        // This case ignores its bytes and lets SaveInputFile write the file, which ties the reader
        // to the line the writer really produces.
        if (std::string(c.name) == "written file") {
            long err = 0;
            ASSERT_TRUE(SaveInputFile(path, err));
        } else {
            WriteBytes(path, c.bytes);
        }
        EXPECT_EQ(ReadInputFileVersion(path), c.version) << c.name;
    }
    // Failure is reported in the text itself, without an error number: an absent file, a folder
    // and a pipe all give "error", the same as a third line that is too short.
    EXPECT_EQ(ReadInputFileVersion(Path("absent.klp")), "error");
    std::filesystem::create_directory(Path("folder"));
    EXPECT_EQ(ReadInputFileVersion(Path("folder")), "error");
    // As with loading, the pipe has to be turned down before a read could wait for a writer.
    ASSERT_EQ(::mkfifo(Path("pipe.klp").c_str(), 0600), 0);
    EXPECT_EQ(ReadInputFileVersion(Path("pipe.klp")), "error");
    // Ties the default file on disk to the constant: when InputFileVersion changes, the file has
    // to be changed with it.
    EXPECT_EQ(ReadInputFileVersion(test::GoldenDefaultPath()), InputFileVersion);
}

} // namespace
} // namespace kelpo
