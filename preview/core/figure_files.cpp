/*
 * Turns cp932 layout, style and figure files into plain tables and drawing operations, checking
 * numbers against their ranges on the way. The functions taking a path read and decode the whole
 * file with ReadCp932File, then hand the text to their text counterpart, which walks it front to
 * back with one FieldReader. A failure comes back as ok false with a message in error, and records
 * read before it stay in the result. For figure files the caller passes one point table through
 * all files of a layout; FigureParser writes it and resolves point numbers against it while
 * reading, so operations carry finished coordinates.
 */
#include "preview/core/figure_files.h"

#include <iterator>
#include <optional>

#include "preview/core/cp932_chars.h"
#include "model/atomic_file.h"
#include "model/field_reader.h"

namespace preview {

using kelpo::FieldReader;

namespace {

// Codes are only bounded here, not interpreted: a width code of 7 passes and later gives FigurePen
// a width of 0.0.
constexpr int kMaxCode = 1000000;

bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

// Reads line 1 and the records of a style file into `add`, which reads the items
// after the key and returns false on a bad record.
template <class AddRecord> bool ReadStyleText(std::string text, std::string& error, AddRecord add)
{
    FieldReader in(std::move(text));
    if (!in.Line())
        return Fail(error, "書式ﾌｧｲﾙが空です");
    int count = 0;
    for (;;) {
        // The key matters only when it is END; another key just opens a record, and `add` must
        // consume exactly the items after it, or the next key is read from the wrong place.
        auto key = in.Item();
        if (!key)
            return Fail(error, "書式ﾌｧｲﾙが END の前で終わっています");
        if (*key == "END")
            return true;
        // Checked before the record is read: the 20th record is still taken, while the 21st key
        // fails even if its record is sound.
        if (++count > kMaxStyles)
            return Fail(error, "書式が 20 を超えています");
        if (!add(in))
            return Fail(error, "書式 " + std::to_string(count) + " の記録が正しくありません");
    }
}

} // namespace

bool ReadCp932File(const std::string& path, std::string& utf8)
{
    const std::optional<std::string> bytes = kelpo::ReadWholeFile(path, kMaxFigureFileBytes);
    if (!bytes)
        return false;
    utf8 = Cp932ToUtf8Lenient(*bytes);
    return true;
}

LineStyleTable LoadLineStylesText(std::string text)
{
    LineStyleTable table;
    table.ok = ReadStyleText(std::move(text), table.error, [&table](FieldReader& in) {
        auto width = in.Whole(-kMaxCode, kMaxCode);
        if (!width)
            return false;
        auto dash = in.Whole(-kMaxCode, kMaxCode);
        if (!dash)
            return false;
        if (!in.Item()) // name, not used
            return false;
        // Added only after all three items were read, so a broken record leaves no half-filled
        // style and style n stays at styles[n - 1].
        table.styles.push_back({*width, *dash});
        return true;
    });
    return table;
}

TextStyleTable LoadTextStylesText(std::string text)
{
    TextStyleTable table;
    table.ok = ReadStyleText(std::move(text), table.error, [&table](FieldReader& in) {
        TextStyle style;
        if (!in.Whole(-kMaxCode, kMaxCode)) // number, not used
            return false;
        auto name = in.Item();
        if (!name)
            return false;
        style.font_name = *name;
        // Sizes up to 1000 points; a negative size is no size.
        auto size = in.Whole(0, 20000);
        auto bold = in.Whole(-kMaxCode, kMaxCode);
        auto italic = in.Whole(-kMaxCode, kMaxCode);
        auto underline = in.Whole(-kMaxCode, kMaxCode);
        // The last Item takes one more field that is not kept; without it that field would be read
        // as the next record's key.
        if (!size || !bold || !italic || !underline || !in.Item())
            return false;
        style.size_twips = *size;
        style.bold = *bold;
        style.italic = *italic;
        style.underline = *underline;
        table.styles.push_back(std::move(style));
        return true;
    });
    return table;
}

LayoutData ReadLayoutText(std::string text)
{
    LayoutData layout;
    FieldReader in(std::move(text));
    if (!in.Line()) {
        layout.error = "ﾚｲｱｳﾄﾌｧｲﾙが空です";
        return layout;
    }
    auto width = in.Real(kFigureCoordinateLimit);
    auto height = in.Real(kFigureCoordinateLimit);
    if (!width || !height || *height < 0.0) {
        layout.error = "枠の大きさが正しくありません";
        return layout;
    }
    layout.width = *width;
    layout.height = *height;
    for (;;) {
        auto field = in.Item();
        if (!field) {
            layout.error = "ﾚｲｱｳﾄﾌｧｲﾙが END の前で終わっています";
            return layout;
        }
        if (*field == "END")
            break;
        // Once 20 entries are kept, what follows a further path is passed over by one Line call
        // instead of being read as numbers. The loop still has to reach END, or the layout fails.
        if (static_cast<int>(layout.entries.size()) >= kMaxLayoutEntries) {
            if (!in.Line()) {
                layout.error = "ﾚｲｱｳﾄﾌｧｲﾙが END の前で終わっています";
                return layout;
            }
            continue;
        }
        auto x = in.Real(kFigureCoordinateLimit);
        auto y = in.Real(kFigureCoordinateLimit);
        if (!x || !y) {
            layout.error = "図の位置が正しくありません";
            return layout;
        }
        layout.entries.push_back({*field, *x, *y});
    }
    layout.ok = true;
    return layout;
}

namespace {

// Reads one figure file to its end. It owns none of the three objects it refers to, so they must
// outlive it, and Run is meant for one call, since it uses up the reader.
class FigureParser {
public:
    FigureParser(FieldReader& in, std::vector<FigPoint>& points, FigureData& out)
        : in_(in), points_(points), out_(out)
    {
    }

    bool Run()
    {
        // Header items and the extents line.
        auto h1 = in_.Item();
        auto h2 = in_.Item();
        if (!h1 || !h2)
            return Fail(out_.error, "図ﾌｧｲﾙが見出しの途中で終わっています");
        out_.header1 = *h1;
        out_.header2 = *h2;
        double* const fields[] = {&out_.extents.w,    &out_.extents.h,    &out_.extents.xmin,
                                  &out_.extents.ymin, &out_.extents.xmax, &out_.extents.ymax};
        for (double* field : fields) {
            auto value = in_.Real(kFigureCoordinateLimit);
            if (!value)
                return Fail(out_.error, "図の範囲が正しくありません");
            *field = *value;
        }
        // The end of the file is the normal end here, unlike inside a section, where it is a
        // failure. A line that matches no name is ignored, so the records and the END of a section
        // without a reader are passed over line by line.
        while (auto line = in_.Line()) {
            bool ok = true;
            if (*line == "座標情報")
                ok = ReadFigPoints();
            else if (*line == "線分情報")
                ok = Records(&FigureParser::LineRecord);
            else if (*line == "矩形情報")
                ok = Records(&FigureParser::RectRecord);
            else if (*line == "円情報")
                ok = Records(&FigureParser::CircleRecord);
            else if (*line == "円弧情報")
                ok = Records(&FigureParser::ArcRecord);
            else if (*line == "矢印(1)")
                ok = Records(&FigureParser::ArrowRecord);
            else if (*line == "文字情報")
                ok = Texts();
            if (!ok)
                return false;
        }
        return true;
    }

private:
    // Any place of the layout's point table: a place no points section has written
    // yet reads (0, 0), as the table is made empty once per layout.
    std::optional<FigPoint> PointRef()
    {
        // With 3 points in the table, 3 gives points_[2], 4 gives (0, 0), and 0 or 1001 fails the
        // record.
        auto n = in_.Whole(1, kMaxPoints);
        if (!n)
            return std::nullopt;
        const auto k = static_cast<std::size_t>(*n - 1);
        return k < points_.size() ? points_[k] : FigPoint{};
    }
    // A style names one of the 20 places of the style tables.
    std::optional<int> Style() { return in_.Whole(1, kMaxStyles); }
    std::optional<double> Coord() { return in_.Real(kFigureCoordinateLimit); }

    // The section writes the table from its first place; places above its count keep
    // what an earlier figure file of the layout wrote there.
    bool ReadFigPoints()
    {
        // count starts at 0 for each section while points_ keeps its size: after a section of 5
        // points, one of 2 overwrites places 1 and 2 and leaves 3 to 5.
        std::size_t count = 0;
        for (;;) {
            auto key = in_.Item();
            if (!key)
                return Fail(out_.error, "座標情報が END の前で終わっています");
            if (*key == "END")
                return true;
            auto x = Coord();
            auto y = Coord();
            if (!x || !y)
                return Fail(out_.error, "座標が正しくありません");
            // Records past the 1000th are still read and checked, so that the section is followed
            // to its END, but they are not stored.
            if (count < static_cast<std::size_t>(kMaxPoints)) {
                if (count < points_.size())
                    points_[count] = {*x, *y};
                else
                    points_.push_back({*x, *y});
                ++count;
            }
        }
    }

    // Runs one section and takes the key of each record itself, so the record methods start at the
    // first item after it. They set the error before returning false.
    bool Records(bool (FigureParser::*record)())
    {
        for (;;) {
            auto key = in_.Item();
            if (!key)
                return Fail(out_.error, "図の情報が END の前で終わっています");
            if (*key == "END")
                return true;
            if (!(this->*record)())
                return false;
        }
    }

    bool LineRecord()
    {
        FigureOp op;
        op.kind = FigureOpKind::Line;
        // All the reads run before the one test, and the operation is added only when each of them
        // succeeded. The other record methods follow the same pattern.
        auto a = PointRef();
        auto b = PointRef();
        auto s = Style();
        if (!a || !b || !s)
            return Fail(out_.error, "線分情報が正しくありません");
        op.p1 = *a;
        op.p2 = *b;
        op.style = *s;
        out_.ops.push_back(std::move(op));
        return true;
    }

    bool RectRecord()
    {
        FigureOp op;
        op.kind = FigureOpKind::Rect;
        auto a = PointRef();
        auto b = PointRef();
        auto s = Style();
        // Not drawn, but it has to be read and be a whole number: it stands between this record
        // and the next key.
        auto unused = in_.Whole(-kMaxCode, kMaxCode);
        if (!a || !b || !s || !unused)
            return Fail(out_.error, "矩形情報が正しくありません");
        op.p1 = *a;
        op.p2 = *b;
        op.style = *s;
        out_.ops.push_back(std::move(op));
        return true;
    }

    bool CircleRecord()
    {
        FigureOp op;
        op.kind = FigureOpKind::Circle;
        auto c = PointRef();
        auto r = Coord();
        auto s = Style();
        if (!c || !r || !s)
            return Fail(out_.error, "円情報が正しくありません");
        op.p1 = *c;
        op.radius = *r;
        op.style = *s;
        out_.ops.push_back(std::move(op));
        return true;
    }

    bool ArcRecord()
    {
        FigureOp op;
        op.kind = FigureOpKind::Arc;
        // Unlike the circle, the arc gives its centre as coordinates, so it does not depend on the
        // point table.
        auto cx = Coord();
        auto cy = Coord();
        auto r = Coord();
        auto a0 = in_.Real(1.0e6);
        auto a1 = in_.Real(1.0e6);
        auto s = Style();
        if (!cx || !cy || !r || !a0 || !a1 || !s)
            return Fail(out_.error, "円弧情報が正しくありません");
        op.p1 = {*cx, *cy};
        op.radius = *r;
        op.angle0 = *a0;
        op.angle1 = *a1;
        op.style = *s;
        out_.ops.push_back(std::move(op));
        return true;
    }

    bool ArrowRecord()
    {
        FigureOp op;
        op.kind = FigureOpKind::Arrow;
        auto p = PointRef();
        // Any code in the range is accepted; one that ArrowHeadCorners does not know draws nothing
        // and is no failure.
        auto kind = in_.Whole(-kMaxCode, kMaxCode);
        auto s = Style();
        if (!p || !kind || !s)
            return Fail(out_.error, "矢印情報が正しくありません");
        op.p1 = *p;
        op.arrow_kind = *kind;
        op.style = *s;
        out_.ops.push_back(std::move(op));
        return true;
    }

    bool Texts()
    {
        for (;;) {
            // Line rather than Item, so that the whole line is the text. A text that is exactly
            // END closes the section.
            auto text = in_.Line();
            if (!text)
                return Fail(out_.error, "文字情報が END の前で終わっています");
            if (*text == "END")
                return true;
            FigureOp op;
            op.kind = FigureOpKind::Text;
            op.text = *text;
            auto x = Coord();
            auto y = Coord();
            auto s = Style();
            auto d = in_.Whole(-kMaxCode, kMaxCode);
            if (!x || !y || !s || !d)
                return Fail(out_.error, "文字情報が正しくありません");
            op.p1 = {*x, *y};
            op.style = *s;
            op.direction = *d;
            out_.ops.push_back(std::move(op));
        }
    }

    FieldReader& in_;
    std::vector<FigPoint>& points_;
    FigureData& out_;
};

} // namespace

// `points` can change even when the reading fails: places written before the bad record stay
// written.
FigureData ReadFigureText(std::string text, std::vector<FigPoint>& points)
{
    FigureData data;
    FieldReader in(std::move(text));
    FigureParser parser(in, points, data);
    data.ok = parser.Run();
    return data;
}

LineStyleTable LoadLineStyles(const std::string& path)
{
    std::string text;
    if (!ReadCp932File(path, text))
        return LineStyleTable{false, "書式ﾌｧｲﾙ " + path + " を読み込めません", {}};
    return LoadLineStylesText(std::move(text));
}

TextStyleTable LoadTextStyles(const std::string& path)
{
    std::string text;
    if (!ReadCp932File(path, text))
        return TextStyleTable{false, "書式ﾌｧｲﾙ " + path + " を読み込めません", {}};
    return LoadTextStylesText(std::move(text));
}

LayoutData ReadLayoutFile(const std::string& path)
{
    std::string text;
    if (!ReadCp932File(path, text)) {
        LayoutData layout;
        layout.error = "ﾚｲｱｳﾄﾌｧｲﾙ " + path + " を読み込めません";
        return layout;
    }
    return ReadLayoutText(std::move(text));
}

FigureData ReadFigureFile(const std::string& path, std::vector<FigPoint>& points)
{
    std::string text;
    if (!ReadCp932File(path, text)) {
        FigureData data;
        data.error = "図ﾌｧｲﾙ " + path + " を読み込めません";
        return data;
    }
    return ReadFigureText(std::move(text), points);
}

} // namespace preview
