// Deterministic mutation fuzzing of the readers of print, layout, figure, style,
// RTF and document files: fixed seeds, a bounded number of mutants per reader.
// The sanitizer build catches memory and undefined-behaviour faults; the checks
// here catch broken invariants of what the readers give back.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "preview/core/cp932_chars.h"
#include "preview/core/document_file.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/rtf_reader.h"
#include "test_support.h"

namespace preview {
namespace {

// The base that each test scales to its cost: ten times as many (4000) for readers that work on
// strings in memory, a quarter (100) where each mutant is written to disk and drawn.
constexpr int kMutants = 400;

// Makes broken variants of a valid text. The generator is the only state and moves on with each
// draw, so a mutant depends on the calls before it as well as on the seed. Adding, removing or
// reordering Mutate calls in a test changes the mutants that follow.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    // Works on a copy and applies one to four steps, each on the result of the one before, so a
    // mutant can combine several kinds of damage while the seed stays whole for the next call.
    std::string Mutate(const std::string& seed)
    {
        std::string s = seed;
        const unsigned steps = 1 + Next(4);
        for (unsigned k = 0; k < steps; ++k)
            Step(s);
        return s;
    }

private:
    // Gives 0 to bound - 1. A bound of 0 returns early, as the modulo would divide by zero. A
    // plain modulo is used because the standard fixes the output of mt19937 but not that of its
    // distributions, so the mutants are the same with each standard library.
    unsigned Next(unsigned bound) { return bound == 0 ? 0 : static_cast<unsigned>(rng_() % bound); }

    void Step(std::string& s)
    {
        // Pieces that random bytes would hardly ever form: section words, control codes, RTF
        // words, numbers at the edges of their range, and lone cp932 lead bytes. They are inserted
        // as C strings, so a token cannot hold a NUL.
        static const char* const kTokens[] = {"END",
                                              ",",
                                              "\r\n",
                                              "\"",
                                              "nan",
                                              "inf",
                                              "-1",
                                              "0",
                                              "1e308",
                                              "99999999999",
                                              "1001",
                                              "?FG;000;000;",
                                              "?BM;000;000;000;000;",
                                              "?R1",
                                              "?R2",
                                              "?PF;A4T;",
                                              "?EX",
                                              "?M1",
                                              "\f",
                                              "\x81",
                                              "\xFC\xFC",
                                              "座標情報",
                                              "線分情報",
                                              "文字情報",
                                              "円弧情報",
                                              "矢印(1)",
                                              "{",
                                              "}",
                                              "\\'",
                                              "\\u-1",
                                              "\\uc9",
                                              "\\fonttbl",
                                              "\\par",
                                              "\\page",
                                              "T 0 0",
                                              "items 9"};
        // Six outcomes for four numbered cases: 4 and 5 both reach default, so about a third of
        // the steps insert a token.
        const unsigned op = Next(6);
        // For a text that isn't empty the position is below its size, so an insertion goes in
        // front of an existing byte. For an empty one it is 0, which insert, erase and substr all
        // accept.
        const std::size_t pos = s.empty() ? 0 : Next(static_cast<unsigned>(s.size()));
        switch (op) {
        case 0:
            if (!s.empty())
                s[pos] = static_cast<char>(Next(256));
            break;
        case 1:
            s.insert(pos, 1, static_cast<char>(Next(256)));
            break;
        case 2:
            // Erases up to 15 bytes. The count may run past the end, where erase stops by itself.
            s.erase(pos, Next(16));
            break;
        case 3: {
            const std::size_t len = Next(32);
            // Doubles a run of up to 31 bytes in place: "abcdef" with position 2 and length 3
            // becomes "abcdecdef". The substr result is a separate string, so inserting it into
            // its own source is sound.
            s.insert(pos, s.substr(pos, len));
            break;
        }
        default:
            s.insert(pos, kTokens[Next(std::size(kTokens))]);
            break;
        }
    }

    std::mt19937 rng_;
};

// Turns UTF-8 test text into the form the files have on disk. Each LF gains a CR, so the input has
// to use bare LF; a CR already there would be doubled.
std::string Cp932Lines(const std::string& utf8)
{
    std::string text;
    for (char c : utf8) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return test::Cp932(text);
}

// UTF-8 with bare LF. FigureAndLayoutReaders mutates it as it stands, while the tests that go
// through files pass it to Cp932Lines first.
const char* const kFigure =
    "Kelpo\n形状図\n120.00, 95.50, -12.30,      -8.00, 107.70, 87.50\n座標情報\n1, 0.0, 0.0\n2, 10.0, "
    "0.0\n3, 10.0, 20.0\n"
    "END\n矩形情報\n1, 1, 3, 2, 0\nEND\n線分情報\n1, 1, 2, 1\n2, 2, 3, 4\nEND\n円情報\n1, 1, 5.0, 3\nEND\n"
    "円弧情報\n1, 0.0, 0.0, 10.0, 1.0, 0.5, 1\nEND\n塗潰情報\n1, 2, 3, x\nEND\n矢印(1)\n1, 3, 1, 1\n2, 3, 7, "
    "1\nEND\n"
    "文字情報\n寸法, 1500\n0.0, 0.0, 2, 3\n縦\n5.0, 5.0, 2, 1\nEND\n";

// Returns void because the ASSERT macros need that. A failed one leaves only this function, and
// the calling test goes on with its next mutant.
void CheckDocument(const Document& doc)
{
    for (const Page& page : doc.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                // Positions are optional, but when present there is one for each piece SplitUtf8
                // finds, not one for each byte.
                if (!t->char_x.empty()) {
                    ASSERT_EQ(t->char_x.size(), SplitUtf8(t->text).size());
                }
                ASSERT_TRUE(std::isfinite(t->font.size));
            }
        }
    }
    // Whatever was built can be saved and read back.
    Document back;
    ASSERT_TRUE(ReadDocumentText(WriteDocumentText(doc), back));
    ASSERT_EQ(back, doc);
}

TEST(Fuzz, FigureAndLayoutReaders)
{
    const std::string fig_seed = kFigure;
    const std::string lay_seed = "題\n 120          100 \n/a.fig\n 10            5 \n/b.fig\n 60  5 \nEND\n";
    Mutator mutator(20261217);
    for (int k = 0; k < 10 * kMutants; ++k) {
        std::vector<FigPoint> points;
        const FigureData figure = ReadFigureText(mutator.Mutate(fig_seed), points);
        ASSERT_LE(points.size(), static_cast<std::size_t>(kMaxPoints));
        for (const FigureOp& op : figure.ops) {
            ASSERT_TRUE(std::isfinite(op.p1.x) && std::isfinite(op.p1.y) && std::isfinite(op.radius));
            ASSERT_LE(std::fabs(op.p1.x), kFigureCoordinateLimit);
            ASSERT_LE(std::fabs(op.p2.y), kFigureCoordinateLimit);
        }
        const LayoutData layout = ReadLayoutText(mutator.Mutate(lay_seed));
        // A refused layout is a valid outcome for a damaged text, so the limits are checked only
        // on an accepted one.
        if (layout.ok) {
            ASSERT_LE(layout.entries.size(), static_cast<std::size_t>(kMaxLayoutEntries));
            ASSERT_GE(layout.height, 0.0);
            ASSERT_TRUE(std::isfinite(layout.width));
        }
    }
}

TEST(Fuzz, FigureDrawing)
{
    test::TempDir dir;
    const std::string fig_path = dir.str() + "/a.fig";
    const std::string lay_path = dir.str() + "/a.lay";
    const std::string fig_seed = Cp932Lines(kFigure);
    const std::string lay_seed = Cp932Lines("題\n 120          100 \n" + fig_path + "\n 10            5 \n" +
                                            fig_path + "\n 60  5 \nEND\n");
    Mutator mutator(5);
    test::TestMetrics metrics;
    for (int k = 0; k < kMutants / 4; ++k) {
        // Damages one file at a time, so that the other still leads the drawing code past its
        // first checks. The layout is mutated for k = 0, 3, 6 and so on (34 of 100 passes), the
        // figure otherwise. Both files are written in each pass, since the last one may have left
        // a mutant behind.
        const bool mutate_layout = k % 3 == 0;
        test::WriteBytes(fig_path, mutate_layout ? fig_seed : mutator.Mutate(fig_seed));
        test::WriteBytes(lay_path, mutate_layout ? mutator.Mutate(lay_seed) : lay_seed);
        PageSurface surface(metrics);
        surface.StartDocument();
        const FigureResult result = DrawLayout(surface, 10.0, 20.0, lay_path, test::DataDir() + "/styles");
        if (result.placed) {
            ASSERT_GE(result.frame_height, 0.0);
        }
        // Must hold whether or not the layout was placed: a drawing that stops halfway may not
        // leave its angle set on the surface.
        ASSERT_EQ(surface.text_angle, 0);
        CheckDocument(surface.TakeDocument());
    }
}

TEST(Fuzz, StyleReaders)
{
    const std::string line_seed = "線種\n1, 1, 0, \"細線\"\n2, 2, 2, \"破線\"\nEND\n";
    // The quoted "x,y" puts a comma inside a field, so the mutants also start from a case where a
    // comma does not separate.
    const std::string text_seed =
        "文字種\n1, 1, \"ＭＳ 明朝\", 200, 0, 0, 0, \"本文\"\n2, 2, \"x,y\", 160, 1, 1, 1, \"寸法\"\nEND\n";
    Mutator mutator(7);
    for (int k = 0; k < 10 * kMutants; ++k) {
        const LineStyleTable lines = LoadLineStylesText(mutator.Mutate(line_seed));
        const TextStyleTable texts = LoadTextStylesText(mutator.Mutate(text_seed));
        ASSERT_LE(lines.styles.size(), static_cast<std::size_t>(kMaxStyles));
        ASSERT_LE(texts.styles.size(), static_cast<std::size_t>(kMaxStyles));
        for (const TextStyle& s : texts.styles)
            ASSERT_GE(s.size_twips, 0);
    }
}

TEST(Fuzz, PrintFileInterpreter)
{
    test::TempDir dir;
    const std::string fig_path = dir.str() + "/a.fig";
    const std::string lay_path = dir.str() + "/a.lay";
    test::WriteBytes(fig_path, Cp932Lines(kFigure));
    test::WriteBytes(lay_path, Cp932Lines("題\n 120          100 \n" + fig_path + "\n 10  5 \nEND\n"));
    test::WriteBytes(dir.str() + "/pic.png", "x");
    std::string seed = test::ReadBytes(test::DataDir() + "/golden/control_codes/print.txt");
    // The search restarts at the beginning each time and ends because the path put in does not
    // contain the placeholder. The 14 is the length of "@DIR@/fig1.lay" and has to change with it.
    for (std::size_t p = seed.find("@DIR@/fig1.lay"); p != std::string::npos; p = seed.find("@DIR@/fig1.lay"))
        seed.replace(p, 14, lay_path);
    seed = Cp932Lines(seed);
    Mutator mutator(42);
    test::TestMetrics metrics;
    // The picture file holds a single byte, so its extent is given here by path.
    metrics.pictures[dir.str() + "/pic.png"] = TextExtent{1500, 750};
    BuildContext context = test::TestContext(metrics);
    context.print_file_folder = dir.str();
    for (int k = 0; k < kMutants; ++k) {
        PrintInterpreter interpreter(context);
        const Document doc = interpreter.Build(mutator.Mutate(seed));
        // A damaged print file still gives a document with at least one page.
        ASSERT_GE(doc.pages.size(), 1u);
        CheckDocument(doc);
    }
}

TEST(Fuzz, RtfAndDocumentFiles)
{
    const std::string rtf_seed =
        "{\\rtf1{\\fonttbl{\\f0\\fcharset128 \\'82\\'6c\\'82\\'72;}}\\f0\\fs24 a\\b b\\b0\\par "
        "\\u35373?\\'82\\'a0\\page\\ul x\\ulnone}";
    test::TestMetrics metrics;
    const BuildContext context = test::TestContext(metrics);
    Mutator mutator(99);
    for (int k = 0; k < kMutants; ++k) {
        const Document doc =
            LayoutRtf(ParseRtf(mutator.Mutate(rtf_seed), FontSpec{"x", 10, false, false, false}), context);
        ASSERT_GE(doc.pages.size(), 1u);
        CheckDocument(doc);
    }
    PrintInterpreter interpreter(context);
    // The seed is a document just built and saved, so it follows the current file format by
    // itself. The mutator goes on from where the RTF loop left it.
    const std::string vdf_seed = WriteDocumentText(interpreter.Build(test::Cp932("?R1あ\r\n?!1b\fc")));
    for (int k = 0; k < kMutants; ++k) {
        Document doc;
        // The reader may refuse a mutant, but one it accepts has to pass the same checks as a
        // built document.
        if (ReadDocumentText(mutator.Mutate(vdf_seed), doc))
            CheckDocument(doc);
    }
}

} // namespace
} // namespace preview
