/*
 * Lets the user choose how report headings are numbered, on three tab pages for method, styles and
 * margins, and previews the result in two read-only boxes. Sample builds both previews; the method
 * box follows the option group, and the margin box follows the margin fields and is redrawn when
 * its page opens. Attach ties the dialog's LoadData and SaveData signals to the two handlers at
 * the end, which move the values between the controls and the INI file. Options and styles count
 * from 1 in some places and from 0 in others, so the shifts by one between them must be kept.
 */
#include "ui/frm_inp_renban.h"

#include "model/globals.h"
#include "model/private_profile.h"
#include "report/heading_numbering.h"
#include "ui/number_field.h"
#include "ui/option_group.h"
#include "ui/program_font.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace kelpo {

namespace {

const char* const kChapterSection = "Chapter";

// Labels of the four levels in the samples, by method.
const char* const kSampleLabels[4][4] = {
    {"○○○", "○○○", "○○○", "○○○"},
    {"(章)○○○", "(節)○○○", "(項)○○○", "(No)○○○"},
    {"(章)○○○", "(章)-(節)○○○", "(章)-(節)-(項)○○○", "(No)○○○"},
    {"(章)○○○", "(章).(節)○○○", "(章).(節).(項)○○○", "(No)○○○"},
};

// The position in this list is what gets saved, as index plus 1, so reordering the entries would
// change the meaning of existing INI files.
const char* const kStyleEntries[9] = {"1,2,3,..99",           "(1),(2),(3) ...(99)", "1),2),3),.(99)",
                                      "(a),(b),(c),...(z)",   "a),b),c),...z)",      "(i),(ii),(iii),...(x)",
                                      "i),ii),iii),...x)",    "①,②,③,...⑳",        "・,・,・,...・"};

const char* const kLevelNames[4] = {"章", "節", "項", "№"};

// Lines of a sample: the indent and level (0 to 3) of each line; level -1 is an
// empty line.
QString Sample(int method, const std::array<long, 5>& indent)
{
    // Keeps the row index inside kSampleLabels for any argument; -1 gives the sample of method 0.
    const int m = std::clamp(method, 0, 3);
    // Goes once through the four levels, leaves a blank line, then starts again with the first
    // two.
    const int levels[7] = {0, 1, 2, 3, -1, 0, 1};
    QString text;
    for (int level : levels) {
        if (level >= 0) {
            // Indents by as many spaces as the level asks for, a negative number counting as 0.
            // With method 2 and indent 2 for level 1, the line is two spaces and then (章)-(節)○○○.
            text += QString(static_cast<int>(std::max(0L, indent[static_cast<size_t>(level)])), QLatin1Char(' '));
            text += QString::fromUtf8(kSampleLabels[m][level]);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Wrapping is off so that a wide indent cannot break a sample line, and the box takes no focus,
// which keeps it out of the tab order.
QPlainTextEdit* SampleBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setMinimumSize(260, 130);
    return box;
}

void IniSet(const std::string& key, const std::string& value)
{
    CPrivateProfile::SetValueString(Globals().IniFilePath, kChapterSection, key, value);
}

// A whole number field's value as the plain decimal text of the number it shows.
std::string WholeNumberText(double v)
{
    // The cast cuts off the fraction, so half is added away from zero first: 2.6 becomes 3.1 and
    // gives 3, while -2.6 becomes -3.1 and gives -3.
    return std::to_string(static_cast<long>(v < 0 ? v - 0.5 : v + 0.5));
}

} // namespace

frmInpRenban::frmInpRenban(QWidget* parent) : InputDialogFrame("InpRenban", QStringLiteral("連番条件設定"), parent)
{
    auto* v = new QVBoxLayout(body());
    v->setContentsMargins(0, 0, 0, 0);
    TabStrip1 = new QTabWidget(body());
    v->addWidget(TabStrip1);

    // Page 1: the method and the start value.
    auto* page1 = new QWidget(TabStrip1);
    auto* p1 = new QVBoxLayout(page1);
    auto* frame = new QGroupBox(QStringLiteral("表現方法"), page1);
    auto* fg = new QGridLayout(frame);
    optMethod = new OptionGroup({QStringLiteral("なし"), QStringLiteral("(章)／(節)…"), QStringLiteral("(章)－(節)…"),
                                 QStringLiteral("(章)．(節)…")},
                                frame);
    // Option elements count from 1 and grid rows from 0.
    for (int n = 1; n <= 4; ++n)
        fg->addWidget(optMethod->Element(n), n - 1, 0);
    txtMethod = SampleBox(frame);
    fg->addWidget(txtMethod, 0, 1, 5, 1);
    p1->addWidget(frame);
    numInit = new NumberField(QStringLiteral("（章）に対する初期値"), "#0", 0, kMaxRenbanInit, page1);
    p1->addWidget(numInit);
    p1->addStretch(1);
    TabStrip1->addTab(page1, QStringLiteral("表現方法"));

    // Page 2: the style of each level.
    auto* page2 = new QWidget(TabStrip1);
    auto* p2 = new QGridLayout(page2);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QComboBox(page2);
        for (const char* entry : kStyleEntries)
            box->addItem(QString::fromUtf8(entry));
        // Starts with no style chosen; a combo box left this way is saved as 0.
        box->setCurrentIndex(-1);
        cboStyle[static_cast<size_t>(i)] = box;
        p2->addWidget(box, i, 0);
        p2->addWidget(new QLabel(QStringLiteral("（%1）に対して").arg(QString::fromUtf8(kLevelNames[i])), page2), i, 1);
    }
    p2->setRowStretch(4, 1);
    TabStrip1->addTab(page2, QStringLiteral("連番種類"));

    // Page 3: the margins.
    auto* page3 = new QWidget(TabStrip1);
    auto* p3 = new QGridLayout(page3);
    for (int i = 0; i < 4; ++i) {
        auto* f = new NumberField(QStringLiteral("（%1）レベルに対して").arg(QString::fromUtf8(kLevelNames[i])), "#0", 0,
                                  kMaxRenbanMargin, page3);
        numMargin[static_cast<size_t>(i)] = f;
        p3->addWidget(f, i, 0);
        // Typing in a margin field redraws the sample at once, with the values of all four fields.
        connect(f, &NumberField::valueChanged, this, [this] { showMarginSample(); });
    }
    txtMargin = SampleBox(page3);
    p3->addWidget(txtMargin, 0, 1, 4, 1);
    p3->addWidget(new QLabel(QStringLiteral("※ 半角１文字幅を１単位とします"), page3), 4, 0, 1, 2);
    p3->setRowStretch(5, 1);
    TabStrip1->addTab(page3, QStringLiteral("左余白"));

    // The samples line up their columns only in the program's fixed-pitch face.
    const QFont fixed = ProgramFont(font());
    txtMethod->setFont(fixed);
    txtMargin->setFont(fixed);

    // Element n stands for method n - 1.
    connect(optMethod, &OptionGroup::Click, this, [this](int n) { showMethodSample(n - 1); });
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmInpRenban::TabStrip1_Click);
    // The first page became current when it was added, before the signal was connected, so its
    // handler has to be called by hand to disable the other pages.
    TabStrip1_Click(0);
}

// Asks the elements one by one and turns the 1-based element into a 0-based method.
int frmInpRenban::SelectedMethod() const
{
    for (int n = 1; n <= 4; ++n)
        if (optMethod->IsSelected(n))
            return n - 1;
    return -1;
}

// The range is checked before Select is called, so a value such as 4 never reaches the option
// group.
bool frmInpRenban::SelectMethod(long method)
{
    return method >= 0 && method <= 3 && optMethod->Select(method + 1);
}

// Uses fixed indents of 0, 2, 4 and 8 spaces, independent of the margin fields, so this preview
// shows the labels alone.
QString frmInpRenban::MethodSample(int method)
{
    return Sample(method, {0, 2, 4, 8, 0});
}

QString frmInpRenban::MarginSample(int method, const std::array<long, 4>& margins)
{
    return Sample(method, {margins[0], margins[1], margins[2], margins[3], 0});
}

void frmInpRenban::showMethodSample(int method)
{
    txtMethod->setPlainText(MethodSample(method));
}

// Reads the margins from the fields and the method from page 1. With no method selected, the
// labels of method 0 are shown.
void frmInpRenban::showMarginSample()
{
    std::array<long, 4> margins{};
    for (size_t i = 0; i < 4; ++i)
        margins[i] = static_cast<long>(numMargin[i]->value());
    txtMargin->setPlainText(MarginSample(std::max(0, SelectedMethod()), margins));
}

// Enables the page at index, counted from 0, and disables the others. Disabled controls keep their
// values, so a save can still read all three pages.
void frmInpRenban::TabStrip1_Click(int index)
{
    for (int i = 0; i < TabStrip1->count(); ++i)
        TabStrip1->widget(i)->setEnabled(i == index);
    // The method may have been changed on page 1 since the margin sample was last drawn.
    if (index == 2)
        showMarginSample();
}

// Redraws both samples from the loaded values, since a load need not touch every control, then
// returns to the first page.
void frmInpRenban::applyRulesAfterLoad()
{
    showMethodSample(std::max(0, SelectedMethod()));
    showMarginSample();
    TabStrip1->setCurrentIndex(0);
}

void objInpRenban_LoadData(frmInpRenban& d)
{
    // Every step on its own: a value without a control state leaves that control as designed.
    // A value outside the dialog's range reads as none: a hand-edited file may hold anything.
    const RenbanSettings s = ReadRenbanSettings(Globals().IniFilePath);
    // A method outside 0 to 3 is refused by SelectMethod and the selection stays as it was.
    d.SelectMethod(s.Method);
    d.numInit->setValue(static_cast<double>(s.Init));
    for (size_t i = 0; i < 4; ++i) {
        // Stored styles count from 1 and the list from 0: style 3 selects entry 2, and 0 becomes
        // -1, which clears the choice.
        d.cboStyle[i]->setCurrentIndex(static_cast<int>(s.Style[i]) - 1);
        d.numMargin[i]->setValue(static_cast<double>(s.Margin[i]));
    }
}

// Writes each setting under its own key, the levels numbered 1 to 4 as in Style1 and Margin1. The
// cancel argument is left untouched, so this handler does not stop the dialog from closing.
void objInpRenban_SaveData(frmInpRenban& d, bool&)
{
    const int method = d.SelectedMethod();
    // No selection is written as an empty value, which keeps it apart from method 0.
    IniSet("Method", method < 0 ? std::string() : std::to_string(method));
    IniSet("Init", WholeNumberText(d.numInit->value()));
    for (int i = 0; i < 4; ++i) {
        IniSet("Style" + std::to_string(i + 1), std::to_string(d.cboStyle[static_cast<size_t>(i)]->currentIndex() + 1));
        IniSet("Margin" + std::to_string(i + 1), WholeNumberText(d.numMargin[static_cast<size_t>(i)]->value()));
    }
}

// The dialog is also the context object of both connections, so they end with it and the captured
// reference cannot outlive it. A second call for the same dialog would connect the handlers twice.
void Attach(frmInpRenban& dlg)
{
    QObject::connect(&dlg, &InputDialogFrame::LoadData, &dlg, [&dlg] { objInpRenban_LoadData(dlg); });
    QObject::connect(&dlg, &InputDialogFrame::SaveData, &dlg, [&dlg](bool& cancel) { objInpRenban_SaveData(dlg, cancel); });
}

} // namespace kelpo
