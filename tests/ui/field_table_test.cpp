// Every number field of the input dialogs with its caption, picture and range (the
// entry of the shared range table that the calculation checks a design against), and what
// leaving it with a typed value does: in range it passes, outside it beeps and shows the
// range message titled with the field's caption.
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_keijyo.h"
#include "ui/frm_inp_morido.h"
#include "ui/frm_inp_qa.h"
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/frm_inp_sp_method.h"
#include "ui/frm_inp_tokki.h"
#include "ui/frm_inp_zairyo.h"
#include "model/input_ranges.h"
#include "ui/number_field.h"
#include "ui/number_picture.h"
#include "key_press.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace kelpo {
namespace {

// One expected row. The name serves only to tell which row failed, and field points into a dialog
// of the fixture, so a row must not outlive the fixture object.
struct FieldRow {
    const char* name;
    NumberField* field;
    // UTF-8 text, empty for a field without a caption of its own.
    const char* caption;
    const char* picture;
    double minimum, maximum;
    const InputRange* range;  // the entry of the shared table that the field reads
};

// Holds one instance of each dialog whose fields are listed, built anew for each test. The tests
// do not call Load, so captions, pictures and ranges must already be set by the constructors. The
// members are built after the UiTest base and destroyed before it, so the base's constructor has
// finished when the first dialog is made.
class FieldTable : public UiTest {
protected:
    frmInpJyoken jyoken;
    frmInpQa qa;
    frmInpZairyo zairyo;
    frmInpKeijyo keijyo;
    frmInpMorido morido;
    frmInpTokki tokki;
    frmInpSpMethod spMethod;
    frmInpSp sp;

    // Builds the table on each call: first the 45 rows written out one by one, then 15 rows for
    // each of the indexes 1 and 2. The rows carry literal limits beside the shared entry, so a
    // changed limit must be changed here too.
    std::vector<FieldRow> fields()
    {
        // Fields in numbered pairs mostly have no caption; their range message then has an empty
        // title as well.
        const char* none = "";
        std::vector<FieldRow> f{
            {"numKh", jyoken.numKh, "Ｋh", "#0.00", 0, 1, &input_range::Kh},
            {"numN(1)", jyoken.numN[1], none, "#0.0", 1, 9.9, &input_range::N},
            {"numN(2)", jyoken.numN[2], none, "#0.0", 1, 9.9, &input_range::N},
            {"NumFa(1)", jyoken.NumFa[1], none, "#0.0", 1, 9.9, &input_range::Fa},
            {"NumFa(2)", jyoken.NumFa[2], none, "#0.0", 1, 9.9, &input_range::Fa},
            {"numMyu", jyoken.numMyu, "擁壁底面と基礎地盤の間の摩擦係数　μ", "#0.0", 0, 1, &input_range::Myu},
            {"numCB", jyoken.numCB, "　　　　　　　　　　〃　　　　　粘着力　ＣB（kN/m2）", "##0.0", 0,
             999.9, &input_range::CB},
            {"numD", jyoken.numD, "地表面から仮想地表面までの深さ（ｍ）", "#0.00", 0, 9.99, &input_range::D},
            {"numQa(1)", qa.numQa[1], "常時", "###0", 0, 9999, &input_range::Qa},
            {"numQa(2)", qa.numQa[2], "地震時 ", "###0", 0, 9999, &input_range::Qa},
            {"qa.numC", qa.numC, "基礎荷重面下にある地盤の粘着力 Ｃ(kN/m2)", "##0.0", 0, 999.9, &input_range::QaC},
            {"qa.numFai", qa.numFai, "基礎荷重面下にある地盤の内部摩擦角 φ(度)", "#0.0", 0, 99.9, &input_range::QaFai},
            {"numG1", qa.numG1, "基礎荷重面下にある地盤の単位体積重量 γ1(kN/m3)", "#0.0", 0, 99.9, &input_range::QaG},
            {"numG2", qa.numG2, "基礎荷重面より上方にある地盤の単位体積重量 γ2(kN/m3)", "#0.0", 0, 99.9, &input_range::QaG},
            {"numDf", qa.numDf, "基礎に近接した最低地盤面から基礎載荷面までの深さ Ｄf(m)", "#0.00", 0, 99, &input_range::Df},
            {"numGc", zairyo.numGc, "単位体積重量　γｃ(ｋN/m3)", "#0.0", 0, 99.9, &input_range::Gc},
            {"numSck", zairyo.numSck, "設計基準強度　σｃｋ(N/mm2)", "#0", 0, 99, &input_range::Sck},
            {"numGw", zairyo.numGw, "■ 水の単位体積重量 γw(ｋN/m3)", "#0.0", 0, 99.9, &input_range::Gw},
            {"numH1", keijyo.numH1, "Ｈ1　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numH2", keijyo.numH2, "Ｈ2　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numB1", keijyo.numB1, "Ｂ1　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numB2", keijyo.numB2, "Ｂ2　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numB3", keijyo.numB3, "Ｂ3　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numB4", keijyo.numB4, "Ｂ4　(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"numHs", keijyo.numHs, "■　前面土砂高さ　Ｈs(m)", "#0.00", 0, 99.99, &input_range::Shape},
            {"morido.numN", morido.numN, "盛土勾配(1:n)　ｎ", "##0.0", 0, 999.9, &input_range::MoridoN},
            {"numX1", morido.numX1, "壁背面からの盛土開始位置　X1(m)", "#0.00", 0, 99.9, &input_range::Trapezoid},
            {"numX2", morido.numX2, "盛土傾斜部幅　X2(m)", "#0.00", 0, 99.9, &input_range::Trapezoid},
            {"numHo", morido.numHo, "盛土高　Ｈｏ(m)", "#0.00", 0, 99.9, &input_range::Trapezoid},
            {"numB5", tokki.numB5, "擁壁前面側から突起までの距離 Ｂ5 (m)", "#0.00", 0, 99.99, &input_range::KeyX},
            {"numB6", tokki.numB6, "突起幅 Ｂ6 (m)", "#0.00", 0, 9.99, &input_range::KeySize},
            {"numH3", tokki.numH3, "突起高 Ｈ3 (m)", "#0.00", 0, 9.99, &input_range::KeySize},
            {"tokki.numFai", tokki.numFai, "基礎地盤の内部摩擦角　φ(度)", "#0.0", 0, 60, &input_range::KeyFai},
            {"tokki.numC", tokki.numC, "　　　　　〃　　　　粘着力　Ｃ(kN/m2）", "##0.0", 0, 999.9, &input_range::KeyC},
            {"tokki.numMyu", tokki.numMyu, "擁壁底面と基礎地盤の境界面の摩擦係数　μ", "#0.00", 0, 1, &input_range::KeyMyu},
            {"tokki.numCB", tokki.numCB, "        〃　　　　　　　　　　粘着力　ＣB(kN/m2）", "##0.0", 0,
             999.9, &input_range::KeyC},
            {"numDelta(1)", spMethod.numDelta[1], "常時", "#0.00", 0, 60, &input_range::Delta},
            {"numDelta(2)", spMethod.numDelta[2], "地震時", "#0.00", 0, 60, &input_range::Delta},
            {"spMethod.numX", spMethod.numX, "切土部境界面の位置ｘ(m)", "#0.00", 0, 99.99, &input_range::KiridoX},
            {"numTHT", spMethod.numTHT, "切土部の勾配θ（度）", "#0.0", 0, 99.9, &input_range::KiridoAngle},
            {"spMethod.numFai", spMethod.numFai, "切土部境界面の内部摩擦角φ’（度）", "#0.0", 0, 99.9, &input_range::KiridoAngle},
            {"numXp", sp.numXp, "擁壁つま先から土圧作用面までの距離 Ｘp(m)", "#0.00", 0, 99.99, &input_range::SpLength},
            {"numH", sp.numH, "擁壁底面から土圧作用面天端までの高さ Ｈ(m)", "#0.00", 0, 99.99, &input_range::SpLength},
            {"numJei", sp.numJei, "土圧作用面の傾き α（度）", "#0.00", 0, 45, &input_range::SpAngle},
            {"sp.numDelta", sp.numDelta, "壁面摩擦角 δ（度）", "#0.00", 0, 45, &input_range::SpAngle},
        };
        // The paired arrays are used from index 1; index 0 is not part of the table.
        for (int k = 1; k <= 2; ++k) {
            f.push_back({"numGs", zairyo.numGs[k], none, "#0.0", 0, 99.9, &input_range::SoilWeight});
            f.push_back({"numGsat", zairyo.numGsat[k], none, "#0.0", 0, 99.9, &input_range::SoilWeight});
            f.push_back({"numGsd", zairyo.numGsd[k], none, "#0.0", 0, 99.9, &input_range::SoilWeight});
            // Soil friction angles stop at 60, while the weights above run to 99.9, so the two
            // need separate entries although they share a picture.
            f.push_back({"zairyo.numFai", zairyo.numFai[k], none, "#0.0", 0, 60, &input_range::SoilFai});
            f.push_back({"zairyo.numC", zairyo.numC[k], none, "##0.0", 0, 999.9, &input_range::SoilC});
            f.push_back({"numSca", zairyo.numSca[k], none, "#0.00", 0, 99.99, &input_range::Sca});
            f.push_back({"numScat", zairyo.numScat[k], none, "#0.00", 0, 99.99, &input_range::Sca});
            f.push_back({"numTca", zairyo.numTca[k], none, "#0.000", 0, 99.999, &input_range::Tca});
            // The water levels read the same entry as the wall dimensions, so changing Shape moves
            // the limits of both.
            f.push_back({"numHwf", keijyo.numHwf[k], none, "#0.00", 0, 99.99, &input_range::Shape});
            f.push_back({"numHwb", keijyo.numHwb[k], none, "#0.00", 0, 99.99, &input_range::Shape});
            // Not the same limit as numX1 in the rows above: this one ends at 99.99 and the
            // Trapezoid entry at 99.9, so 99.95 is refused in numX1 only.
            f.push_back({"morido.numX", morido.numX[k], none, "#0.00", 0, 99.99, &input_range::MoridoX});
            f.push_back({"morido.numQ", morido.numQ[k], none, "#0.0", 0, 99.9, &input_range::Surcharge});
            f.push_back({"numQ1", morido.numQ1[k], none, "#0.0", 0, 99.9, &input_range::Surcharge});
            f.push_back({"numQ2", morido.numQ2[k], none, "#0.0", 0, 99.9, &input_range::Surcharge});
            f.push_back({"numQ3", morido.numQ3[k], none, "#0.0", 0, 99.9, &input_range::Surcharge});
        }
        return f;
    }
};

TEST_F(FieldTable, EveryNumberFieldHasItsCaptionPictureAndRange)
{
    const auto table = fields();
    // 45 single rows and 2 x 15 paired rows. A row added to or dropped from fields() must change
    // this number too.
    EXPECT_EQ(table.size(), 75u);
    for (const FieldRow& s : table) {
        // ASSERT and not EXPECT, since the lines below follow the pointer and a null one would end
        // the whole run.
        ASSERT_NE(s.field, nullptr) << s.name;
        // The caption is compared character by character, so full-width spaces, leading blanks and
        // the blank at the end of 地震時 all count.
        EXPECT_EQ(s.field->caption(), QString::fromUtf8(s.caption)) << s.name;
        EXPECT_EQ(s.field->picture(), s.picture) << s.name;
        // The field is held to the literals here and the shared entry to the same literals below.
        // Both must agree with the row, so a field cannot drift from the range that a loaded
        // design is checked against without a failure.
        EXPECT_DOUBLE_EQ(s.field->minimum(), s.minimum) << s.name;
        EXPECT_DOUBLE_EQ(s.field->maximum(), s.maximum) << s.name;
        // The calculation checks a design read from a file against the same table.
        ASSERT_NE(s.range, nullptr) << s.name;
        // Compares the text of the pictures; comparing the pointers would depend on where the
        // strings are stored.
        EXPECT_STREQ(s.range->picture, s.picture) << s.name;
        EXPECT_DOUBLE_EQ(s.range->minimum, s.minimum) << s.name;
        EXPECT_DOUBLE_EQ(s.range->maximum, s.maximum) << s.name;
    }
}

// The number columns of the two grids read the same table: range, and decimals from its
// picture.
TEST_F(FieldTable, EveryNumberColumnHasItsRange)
{
    // Built here because the fixture has no such dialog. It is declared before the array, and so
    // outlives the rows, which hold references to columns.
    frmInpSonota sonota;
    const struct {
        const char* name;
        // The index into columns() is the position in the grid, so inserting or moving a column
        // shifts the rows below. Loads and their arms may be negative, while a layer's thickness
        // starts at 0.1, so a layer of zero thickness is out of range.
        const GridColumn& column;
        double minimum, maximum;
        int decimals;
        const InputRange* range;
    } columns[] = {
        {"区分厚Ｈ", sp.columns()[0], 0.1, 99.99, 2, &input_range::SpLayer},
        {"PUi", sp.columns()[1], 0, 999.99, 2, &input_range::SpPressure},
        {"PLi", sp.columns()[2], 0, 999.99, 2, &input_range::SpPressure},
        {"PV", sonota.columns()[1], -999.99, 999.99, 2, &input_range::LoadForce},
        {"PH", sonota.columns()[2], -999.99, 999.99, 2, &input_range::LoadForce},
        {"X", sonota.columns()[3], -99.99, 99.99, 2, &input_range::LoadArm},
        {"Y", sonota.columns()[4], -99.99, 99.99, 2, &input_range::LoadArm},
    };
    for (const auto& c : columns) {
        // The kind is checked along with the limits, because a column of another kind could carry
        // the same numbers.
        EXPECT_EQ(c.column.kind, GridColumn::Kind::Decimal) << c.name;
        EXPECT_DOUBLE_EQ(c.column.minimum, c.minimum) << c.name;
        EXPECT_DOUBLE_EQ(c.column.maximum, c.maximum) << c.name;
        EXPECT_EQ(c.column.decimals, c.decimals) << c.name;
        EXPECT_DOUBLE_EQ(c.range->minimum, c.minimum) << c.name;
        EXPECT_DOUBLE_EQ(c.range->maximum, c.maximum) << c.name;
        // Ties the grid to the picture: the decimals are written as a number in the column but as
        // a pattern in the shared entry, and the two must give the same count.
        EXPECT_EQ(PictureDecimals(*c.range), c.decimals) << c.name;
    }
}

TEST_F(FieldTable, LeavingAFieldChecksItsRange)
{
    // The cases sit on or just beyond a limit where they can: 60.0 passes and 60.1 fails for
    // tokki.numFai, so the limits themselves belong to the range. The message writes its limits by
    // the field's picture, as 0 ～ 9999 for numQa and 0.00 ～ 1.00 for numKh.
    struct Case {
        NumberField* field;
        const char* typed;
        const char* message; // nullptr: in range
    } cases[] = {
        {jyoken.numKh, "1.5", "入力範囲：0.00 ～ 1.00"},
        {jyoken.numKh, "0", nullptr},
        {jyoken.numN[1], "0.5", "入力範囲：1.0 ～ 9.9"},
        {jyoken.NumFa[2], "0.5", "入力範囲：1.0 ～ 9.9"},
        {qa.numDf, "99.5", "入力範囲：0.00 ～ 99.00"},
        {qa.numQa[1], "0", nullptr},
        {qa.numQa[2], "10000", "入力範囲：0 ～ 9999"},
        {keijyo.numB4, "100", "入力範囲：0.00 ～ 99.99"},
        {keijyo.numH2, "0", nullptr},
        {zairyo.numFai[1], "61", "入力範囲：0.0 ～ 60.0"},
        {zairyo.numTca[2], "99.999", nullptr},
        {morido.numX1, "99.95", "入力範囲：0.00 ～ 99.90"},
        {morido.numHo, "99.95", "入力範囲：0.00 ～ 99.90"},
        {morido.numX[1], "99.99", nullptr},
        {morido.numN, "0", nullptr},
        {tokki.numMyu, "1.50", "入力範囲：0.00 ～ 1.00"},
        {tokki.numMyu, "1.00", nullptr},
        {tokki.numMyu, "1.01", "入力範囲：0.00 ～ 1.00"},
        {tokki.numFai, "60.0", nullptr},
        {tokki.numFai, "60.1", "入力範囲：0.0 ～ 60.0"},
        {tokki.numB5, "99.99", nullptr},
        {spMethod.numDelta[1], "60.01", "入力範囲：0.00 ～ 60.00"},
        {spMethod.numX, "100", "入力範囲：0.00 ～ 99.99"},
        {spMethod.numTHT, "99.95", "入力範囲：0.0 ～ 99.9"},
        {sp.numJei, "45.01", "入力範囲：0.00 ～ 45.00"},
    };
    // The messages are cleared before each case but the beeps are not, so the expected count runs
    // on. The first case (1.5) raises it to 1, and the second (0, in range) must leave it at 1;
    // the 16 refused cases bring it to 16.
    int beeps = 0;
    for (const Case& c : cases) {
        services().messages.clear();
        // Typing anew ends an earlier error on the same field. tokki.numMyu takes 1.50, 1.00 and
        // 1.01 in turn, and the last must beep and show its message again.
        c.field->typeText(QString::fromUtf8(c.typed));
        const bool ok = c.message == nullptr;
        EXPECT_EQ(c.field->checkRange(), ok) << c.typed;
        if (ok) {
            EXPECT_TRUE(services().messages.empty()) << c.typed;
        } else {
            ++beeps;
            // Stops here when the box is missing, since the next lines read messages[0].
            ASSERT_EQ(services().messages.size(), 1u) << c.typed;
            EXPECT_EQ(services().messages[0].text, QString::fromUtf8(c.message)) << c.typed;
            // The title is asked of the field and not written out; for numN and NumFa it is empty.
            EXPECT_EQ(services().messages[0].title, c.field->caption()) << c.typed;
            EXPECT_EQ(services().messages[0].icon, MsgIcon::Information);
            // The value stays as typed.
            EXPECT_EQ(c.field->text(), QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(services().beeps, beeps) << c.typed;
    }
}

TEST_F(FieldTable, LeavingAFieldShowsItsValueByItsPicture)
{
    // "1" is inside every field's range; each shows it with its picture's decimals.
    for (const FieldRow& s : fields()) {
        // 1 is the lowest value numN and NumFa take and the highest that numKh and the friction
        // coefficients take, so this also shows that both limits are inclusive. A new field whose
        // range leaves out 1 would need another value here.
        s.field->typeText(QStringLiteral("1"));
        ASSERT_TRUE(s.field->checkRange()) << s.name;
        // The expected text depends on the row's picture: 1.000 for #0.000, and 1 without a
        // decimal point for ###0.
        EXPECT_EQ(s.field->text().toStdString(), FormatByPicture(1, s.picture)) << s.name;
        EXPECT_DOUBLE_EQ(s.field->value(), 1) << s.name;
    }
    // What is typed is kept unrounded: γ2 takes two decimals and shows one.
    struct Case {
        // typed, shown and value are kept apart because the text and the number may differ after
        // the check. 18.25 is exact in binary, so the expected 18.3 fixes how a half is rounded:
        // upward, where rounding to even would show 18.2.
        NumberField* field;
        const char* typed;
        const char* shown;
        double value;
    } const cases[] = {
        {jyoken.numKh, "0.2", "0.20", 0.2},     {jyoken.numN[1], "4", "4.0", 4},
        {qa.numG2, "18.25", "18.3", 18.25},     {qa.numQa[1], "300", "300", 300},
        {zairyo.numTca[1], "0.5", "0.500", 0.5}, {morido.numN, "1.5", "1.5", 1.5},
    };
    for (const Case& c : cases) {
        c.field->typeText(QString::fromUtf8(c.typed));
        // checkRange also rewrites the text by the picture when the value is in range, so the text
        // must be read after this call. A refused value keeps the text as typed.
        ASSERT_TRUE(c.field->checkRange()) << c.typed;
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_DOUBLE_EQ(c.field->value(), c.value) << c.typed;
    }
}

TEST_F(FieldTable, TabOutOfAFieldShowsItsValueByItsPicture)
{
    // The window must be shown and active before a field can take the focus; the ASSERT below
    // stops the test if it did not.
    jyoken.show();
    QApplication::setActiveWindow(&jyoken);
    jyoken.numKh->lineEdit()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(jyoken.numKh->lineEdit()->hasFocus());
    jyoken.numKh->typeText(QStringLiteral("0.2"));
    // The key is sent to the inner line edit, which holds the focus. The test does not call
    // checkRange here, so the change from 0.2 to 0.20 must come from leaving the field.
    PressKey(jyoken.numKh->lineEdit(), Qt::Key_Tab);
    EXPECT_FALSE(jyoken.numKh->lineEdit()->hasFocus());
    EXPECT_EQ(jyoken.numKh->text(), QStringLiteral("0.20"));
    EXPECT_DOUBLE_EQ(jyoken.numKh->value(), 0.2);
    // 0.2 lies within 0 to 1, so leaving the field shows no box.
    EXPECT_TRUE(services().messages.empty());
}

TEST_F(FieldTable, DesignConditionsNoteKeepsItsTwoLines)
{
    // The labels are found by their type, so the test does not depend on their names or places.
    // contains compares a whole label text, so each line of the note must be a label of its own,
    // with its leading blank and full-width characters unchanged.
    QStringList texts;
    for (QLabel* l : jyoken.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("※　ＫＨ＝０　→常時のみ検討を行う")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" ＫＨ＞０　→常時および地震時の検討を行う")));
}

} // namespace
} // namespace kelpo
