/*
 * Lets the user edit the page settings on three tab pages and moves them between the settings file
 * and the widgets. The constructor only builds widgets; Form_Load fills the lists and values once,
 * so the path, caption and printer name must be set before it runs. Header and footer share one
 * font editor, whose contents are swapped with slots_ as the list row changes. OK checks the
 * numeric fields, stores the font being edited and writes the file. Both OK and Cancel end in
 * done(), which saves the window position.
 */
#include "preview/ui/frm_page_setup.h"

#include "model/private_profile.h"
#include "model/qt/help_key.h"
#include "preview/core/font_substitute.h"
#include "preview/core/settings_file.h"
#include "preview/ui/int_field.h"
#include "preview/ui/stored_geometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace preview {

namespace {

using kelpo::CPrivateProfile;

const char* const kCaption = "ﾍﾟｰｼﾞ設定";
const char* const kSection = "frmPageSetup";
// These names fill the paper list and are the only non-empty values writeSettings can store as
// PaperSize.
const char* const kPaperSizes[] = {"A3", "A4", "A5", "B4", "B5"};
const char* const kPortrait = "縦置き";
const char* const kLandscape = "横置き";
const char* const kUndefinedPart = "（未定義）";
const char* const kNoPrinter = "(未選択)";
const char* const kDefaultFontName = "ＭＳ 明朝";
const char* const kSampleJapanese = "Aaあぁアァ亜宇";
const char* const kSampleLatin = "AaBbYyZz";
constexpr int kPartTextLength = 40;
constexpr long kDefaultMargin = 25;
constexpr long kDefaultDistance = 15;
// The window position is stored in twips, 1440 to the inch, so it does not depend on the screen's
// resolution.
constexpr double kTwipsPerInch = 1440.0;

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// to_chars ignores the locale, so no group separators reach the settings file. It adds no
// terminating zero, which is why the string is built up to res.ptr; 24 characters hold a 64-bit
// long with its sign.
std::string Decimal(long v)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// The number a size text begins with ("8.0pt" gives 8); 0 when it begins with none.
double LeadingSize(const QString& text)
{
    // from_chars skips no leading blanks, hence the trimming. It takes a point as the decimal sign
    // whatever the locale and stops at the first character that does not fit.
    const std::string t = text.trimmed().toStdString();
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also accepts words such as "inf" and "nan", which must not become a font size. A
    // negative number passes here and is turned away by UpdateSample.
    if (res.ec != std::errc() || !std::isfinite(v))
        return 0;
    return v;
}

// A page drawn as a small picture, upright or lying.
QPixmap PagePicture(bool landscape)
{
    constexpr int kSize = 32;
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect page = landscape ? QRect(2, 7, 28, 19) : QRect(7, 2, 19, 28);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QColor(90, 90, 90));
    // QRect::bottom() is top + height - 1. The upright page ends at 2 + 28 - 1 = 29 and gets lines
    // from y = 6 to 24; the lying one ends at 25 and gets them at 11, 14, 17 and 20.
    for (int y = page.top() + 4; y < page.bottom() - 2; y += 3)
        p.drawLine(page.left() + 3, y, page.right() - 3, y);
    return pm;
}

// Offers 5.0 to 20.0 in whole steps. These are suggestions: the boxes are editable, and a text
// such as "10.5" is kept as typed.
void FillSizes(QComboBox* box)
{
    for (int size = 5; size <= 20; ++size)
        box->addItem(QStringLiteral("%1.0").arg(size));
}

QComboBox* EditableCombo(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Keeps a typed text out of the drop-down list when Enter is pressed; the edit field still
    // holds it, and currentText() returns it.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

QString SampleFamily(const QString& fontName)
{
    return QString::fromStdString(SubstituteFontFamily(fontName.toStdString()));
}

QString SampleTextFor(const QString& fontName)
{
    // The substituted face is asked, not the name as typed, because that face draws the sample.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(SampleFamily(fontName));
    return Q(systems.contains(QFontDatabase::Japanese) ? kSampleJapanese : kSampleLatin);
}

frmPageSetup::frmPageSetup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Q(kCaption));
    setModal(true);

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(Q("用紙設定"));
    TabStrip1->addTab(Q("ヘッダ・フッタ"));
    TabStrip1->addTab(Q("フォント"));
    TabStrip1->setExpanding(false);

    pages = new QStackedWidget(this);
    pages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    fraYoushi = makePaperPage();
    fraHF = makeHeaderFooterPage();
    fraFont = makeFontPage();
    // The pages go in the order of the tabs, because one index selects both. The stack also takes
    // ownership of them, as they are made without a parent.
    pages->addWidget(fraYoushi);
    pages->addWidget(fraHF);
    pages->addWidget(fraFont);
    // Connected only now because the first addTab() already makes its tab current and signals it,
    // while TabStrip1_Click needs the filled stack.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { TabStrip1_Click(index); });

    lblPrinter = new QLabel(this);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(Q("プリンタ機種名："), this));
    printerRow->addWidget(lblPrinter, 1);

    auto* tabColumn = new QVBoxLayout;
    tabColumn->setSpacing(0);
    tabColumn->addWidget(TabStrip1);
    tabColumn->addWidget(pages);
    tabColumn->addSpacing(8);
    tabColumn->addLayout(printerRow);

    btnOk = new QPushButton(Q("OK(&O)"), this);
    btnCancel = new QPushButton(Q("ｷｬﾝｾﾙ(&C)"), this);
    btnOk->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tabColumn, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &frmPageSetup::btnOk_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPageSetup::btnCancel_Click);
    // The topic is read when the function is called, so one set after construction still counts.
    kelpo::InstallHelp(this, nullptr, [this]() { return usrHelpTopic_; });
}

QWidget* frmPageSetup::makePaperPage()
{
    auto* page = new QWidget;

    cboYSize = EditableCombo(page);
    cboYSize->setMinimumWidth(90);
    for (const char* size : kPaperSizes)
        cboYSize->addItem(Q(size));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(Q("用紙サイズ"), page));
    sizeRow->addWidget(cboYSize);
    sizeRow->addStretch();

    auto* orientation = new QGroupBox(Q("用紙の向き"), page);
    // Radio buttons with the same parent exclude each other. Index 0 is upright and 1 lying, both
    // here and in the picture stack.
    optMuki[0] = new QRadioButton(Q(kPortrait), orientation);
    optMuki[1] = new QRadioButton(Q(kLandscape), orientation);
    picMukiStack = new QStackedWidget(orientation);
    for (int i = 0; i < 2; ++i) {
        PicMuki[static_cast<std::size_t>(i)] = new QLabel(picMukiStack);
        PicMuki[static_cast<std::size_t>(i)]->setPixmap(PagePicture(i == 1));
        picMukiStack->addWidget(PicMuki[static_cast<std::size_t>(i)]);
    }
    picMukiStack->setFixedSize(36, 36);
    auto* options = new QVBoxLayout;
    options->addWidget(optMuki[0]);
    options->addWidget(optMuki[1]);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addLayout(options);
    orientationLayout->addWidget(picMukiStack);
    orientationLayout->addStretch();
    // A change of orientation toggles both buttons, so the slot runs twice; it only reads the
    // state, so the repeat does no harm.
    for (QRadioButton* option : optMuki)
        connect(option, &QRadioButton::toggled, this, [this]() { showOrientationPicture(); });

    auto* margins = new QGroupBox(Q("余白"), page);
    auto* marginGrid = new QGridLayout(margins);
    const char* const labels[] = {"上端(mm)", "下端(mm)", "左端(mm)", "右端(mm)"};
    for (int i = 0; i < 4; ++i) {
        auto* field = new IntField(Q(labels[i]), 0, 99, margins);
        field->setFixedWidth(60);
        numYohaku[static_cast<std::size_t>(i)] = field;
        // Two fields share a row, each taking a label column and a field column: i = 3 gives row
        // 1, label in column 2, field in column 3. The empty column 4 takes the spare width.
        marginGrid->addWidget(new QLabel(Q(labels[i]), margins), i / 2, (i % 2) * 2);
        marginGrid->addWidget(field, i / 2, (i % 2) * 2 + 1);
    }
    marginGrid->setColumnMinimumWidth(2, 100);
    marginGrid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sizeRow);
    layout->addWidget(orientation);
    layout->addWidget(margins);
    layout->addStretch();
    return page;
}

QWidget* frmPageSetup::makeHeaderFooterPage()
{
    auto* page = new QWidget;

    numPage = new IntField(Q("ページNo初期値"), -kLargestFirstPage, kLargestFirstPage, page);
    numPage->setFixedWidth(70);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(new QLabel(Q("ページNo初期値"), page));
    pageRow->addWidget(numPage);
    pageRow->addWidget(new QLabel(Q("（※ページNoが０以下の場合，非表示とする。）"), page));
    pageRow->addStretch();

    // The widgets do not exist yet, so the table holds the addresses of the members, and the loop
    // below creates each widget and stores it through them.
    struct Group {
        const char* title;
        const char* note;
        QCheckBox** flag;
        IntField** distance;
        QCheckBox** partOn[3];
        QLineEdit** partText[3];
    };
    const Group groups[] = {
        {"ヘッダ", "（用紙上端から）", &chkHeader, &numHeaderMargin,
         {&chkHeaderL, &chkHeaderC, &chkHeaderR}, {&txtHeaderL, &txtHeaderC, &txtHeaderR}},
        {"フッタ", "（用紙下端から）", &chkFooter, &numFooterMargin,
         {&chkFooterL, &chkFooterC, &chkFooterR}, {&txtFooterL, &txtFooterC, &txtFooterR}},
    };
    const char* const partLabels[] = {"左揃え", "中央揃え", "右揃え"};

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(pageRow);
    for (const Group& g : groups) {
        auto* box = new QFrame(page);
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto* grid = new QGridLayout(box);
        *g.flag = new QCheckBox(Q(g.title), box);
        *g.distance = new IntField(Q("位置(mm)"), 0, kLargestHeaderDistanceMm, box);
        (*g.distance)->setFixedWidth(60);
        auto* distanceRow = new QHBoxLayout;
        distanceRow->addWidget(new QLabel(Q("位置(mm)"), box));
        distanceRow->addWidget(*g.distance);
        distanceRow->addWidget(new QLabel(Q(g.note), box));
        distanceRow->addStretch();
        grid->addWidget(*g.flag, 0, 0);
        grid->addLayout(distanceRow, 0, 1);
        for (int i = 0; i < 3; ++i) {
            *g.partOn[i] = new QCheckBox(Q(partLabels[i]), box);
            *g.partText[i] = new QLineEdit(box);
            (*g.partText[i])->setMaxLength(kPartTextLength);
            (*g.partText[i])->setMinimumWidth(320);
            grid->addWidget(*g.partOn[i], i + 1, 0);
            grid->addWidget(*g.partText[i], i + 1, 1);
            connect(*g.partOn[i], &QCheckBox::toggled, this, [this]() { applyEnableRules(); });
        }
        // applyEnableRules reads the widgets of both groups, so no box may be toggled before the
        // loop has built the footer as well.
        connect(*g.flag, &QCheckBox::toggled, this, [this]() { applyEnableRules(); });
        layout->addWidget(box);
    }
    layout->addStretch();
    return page;
}

QWidget* frmPageSetup::makeFontPage()
{
    auto* page = new QWidget;

    auto* body = new QGroupBox(Q("本文"), page);
    cboHFont = EditableCombo(body);
    cboHFont->setMinimumWidth(200);
    cboHHSize = EditableCombo(body);
    cboHSSize = EditableCombo(body);
    auto* bodyGrid = new QGridLayout(body);
    bodyGrid->addWidget(new QLabel(Q("フォント名"), body), 0, 0);
    bodyGrid->addWidget(cboHFont, 0, 1, 1, 3);
    bodyGrid->addWidget(new QLabel(Q("標準サイズ"), body), 1, 0);
    bodyGrid->addWidget(cboHHSize, 1, 1);
    bodyGrid->addWidget(new QLabel(Q("縮小時サイズ"), body), 1, 2);
    bodyGrid->addWidget(cboHSSize, 1, 3);

    auto* hf = new QGroupBox(Q("ヘッダ・フッタ"), page);
    lstHeader = new QListWidget(hf);
    lstHeader->addItem(Q("ヘッダ"));
    lstHeader->addItem(Q("フッタ"));
    lstHeader->setFixedWidth(90);
    // Just high enough for the two rows: twice a row's height, the frame at top and bottom, and 4
    // pixels to spare.
    lstHeader->setFixedHeight(lstHeader->sizeHintForRow(0) * 2 + 2 * lstHeader->frameWidth() + 4);
    cboFont = EditableCombo(hf);
    cboFont->setMinimumWidth(200);
    cboSize = EditableCombo(hf);

    auto* decoration = new QGroupBox(Q("文字飾り"), hf);
    auto* decorationLayout = new QHBoxLayout(decoration);
    const char* const decorationLabels[] = {"太字", "斜体", "下線"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(Q(decorationLabels[i]), decoration);
        QFont f = box->font();
        f.setBold(i == 0);
        f.setItalic(i == 1);
        f.setUnderline(i == 2);
        box->setFont(f);
        chkE[static_cast<std::size_t>(i)] = box;
        decorationLayout->addWidget(box);
        // clicked is not sent for setChecked(), so loading a slot into the editor does not redraw
        // the sample for each box.
        connect(box, &QCheckBox::clicked, this, [this]() { UpdateSample(); });
    }

    picPreview = new QFrame(hf);
    picPreview->setFrameStyle(QFrame::Box | QFrame::Plain);
    picPreview->setFixedSize(300, 70);
    picPreview->setAutoFillBackground(true);
    QPalette pal = picPreview->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picPreview->setPalette(pal);
    // No layout manages this label; UpdateSample sizes and centres it by hand.
    lblSample = new QLabel(picPreview);

    auto* hfGrid = new QGridLayout(hf);
    hfGrid->addWidget(new QLabel(Q("ﾌﾟﾛﾊﾟﾃｨ"), hf), 0, 0);
    hfGrid->addWidget(lstHeader, 1, 0, 3, 1, Qt::AlignTop);
    hfGrid->addWidget(new QLabel(Q("フォント名"), hf), 1, 1);
    hfGrid->addWidget(cboFont, 1, 2);
    hfGrid->addWidget(new QLabel(Q("サイズ"), hf), 2, 1);
    hfGrid->addWidget(cboSize, 2, 2, Qt::AlignLeft);
    hfGrid->addWidget(decoration, 3, 1, 1, 2);
    hfGrid->addWidget(picPreview, 4, 0, 1, 3, Qt::AlignHCenter);

    connect(lstHeader, &QListWidget::currentRowChanged, this, [this]() { lstHeader_Click(); });
    // A choice from the list refreshes the sample; typing does not.
    connect(cboFont, qOverload<int>(&QComboBox::activated), this, [this]() { UpdateSample(); });
    connect(cboSize, qOverload<int>(&QComboBox::activated), this, [this]() { UpdateSample(); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(body);
    layout->addWidget(hf);
    layout->addStretch();
    return page;
}

// btnOk_Click stops at the first field out of range, so this order decides which one the user is
// led to. A new numeric field must be added here, or OK will not check it.
std::array<IntField*, 7> frmPageSetup::numericFields() const
{
    return {numYohaku[0], numYohaku[1], numYohaku[2], numYohaku[3], numPage, numHeaderMargin, numFooterMargin};
}

void frmPageSetup::Form_Load()
{
    // A second run would append the list entries again and overwrite the user's edits. exec()
    // calls this too, so a dialog loaded beforehand keeps its state.
    if (loaded_)
        return;
    loaded_ = true;
    if (!usrCaption_.isEmpty())
        setWindowTitle(usrCaption_);
    placeWindow();
    TabStrip1->setCurrentIndex(0);
    pages->setCurrentIndex(0);

    // Names beginning with '@' are Windows' faces for vertical writing and are left out. The lists
    // must be filled before loadValues, since the first entry added to an empty box becomes its
    // text and would replace the stored one.
    for (const QString& family : QFontDatabase::families()) {
        if (!family.isEmpty() && !family.startsWith(QLatin1Char('@')))
            cboHFont->addItem(family);
    }
    for (int i = 0; i < cboHFont->count(); ++i)
        cboFont->addItem(cboHFont->itemText(i));
    FillSizes(cboHHSize);
    FillSizes(cboHSSize);
    FillSizes(cboSize);

    lblPrinter->setText(printerDeviceName_.isEmpty() ? Q(kNoPrinter) : printerDeviceName_);
    loadValues();

    // Equal to the row selected next, so lstHeader_Click does not store the still empty editor
    // over the header slot just loaded.
    lastShown_ = 0;
    // Selecting a row that is already current sends no signal, so in that case the handler is
    // called directly.
    if (lstHeader->currentRow() == 0)
        lstHeader_Click();
    else
        lstHeader->setCurrentRow(0);
}

void frmPageSetup::placeWindow()
{
    // The size must be settled first, because width() and height() go into the placing below.
    adjustSize();
    long top = 0;
    long left = 0;
    if (!previewIniPath_.empty()) {
        top = CPrivateProfile::GetValueLong(previewIniPath_, kSection, "Top");
        left = CPrivateProfile::GetValueLong(previewIniPath_, kSection, "Left");
    }
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    // The left edge goes with the horizontal resolution and the top with the vertical one. The
    // screen's origin is passed as well, since it need not be 0, 0.
    move(PlacedAt(left, logicalDpiX(), screen.left(), screen.width(), width()),
         PlacedAt(top, logicalDpiY(), screen.top(), screen.height(), height()));
}

void frmPageSetup::loadValues()
{
    // A key that is missing or cannot be read, or a number outside its field's range,
    // shows the fresh file's value, the one the viewer then uses; without a settings
    // file the fresh values stand.
    const std::string& ini = previewIniPath_;
    const auto text = [&ini](const char* section, const char* key) { return SettingText(ini, section, key); };
    const auto whole = [&ini](const char* section, const char* key, long lowest, long highest) {
        return SettingWhole(ini, section, key, lowest, highest);
    };
    const auto flag = [&whole](const char* section, const char* key) { return whole(section, key, 0, 1); };
    // The text goes straight into the edit field, so a stored value that is not in the list is
    // shown as it stands.
    const auto setText = [](QComboBox* box, const std::string& stored, const char* fallback) {
        box->setEditText(stored.empty() ? Q(fallback) : Q(stored));
    };
    // A stored 0 counts as a missing number.
    const auto setNumber = [&whole](IntField* field, const char* section, const char* key, long fallback) {
        // The limits come from the field itself, so loading and editing keep to one range.
        const long stored = whole(section, key, field->minimum(), field->maximum());
        field->setValue(stored != 0 ? stored : fallback);
    };
    const auto setCheck = [](QCheckBox* box, long stored) { box->setChecked(stored == 1); };

    setText(cboYSize, text("Page", "PaperSize"), "A4");
    // Upright holds unless "Y" is stored. Checking this button first makes sure one is chosen;
    // checking the other then clears it.
    optMuki[0]->setChecked(true);
    if (text("Page", "Orientation") == "Y")
        optMuki[1]->setChecked(true);
    showOrientationPicture();
    const char* const marginKeys[] = {"Top(mm)", "Bottom(mm)", "Left(mm)", "Right(mm)"};
    for (std::size_t i = 0; i < 4; ++i)
        setNumber(numYohaku[i], "Page", marginKeys[i], kDefaultMargin);
    setNumber(numPage, "Page", "PageInit", 1);

    struct Group {
        const char* section;
        QCheckBox* flag;
        IntField* distance;
        QCheckBox* partOn[3];
        QLineEdit* partText[3];
    };
    const Group groups[] = {
        {"Header", chkHeader, numHeaderMargin, {chkHeaderL, chkHeaderC, chkHeaderR},
         {txtHeaderL, txtHeaderC, txtHeaderR}},
        {"Footer", chkFooter, numFooterMargin, {chkFooterL, chkFooterC, chkFooterR},
         {txtFooterL, txtFooterC, txtFooterR}},
    };
    // Left, centre and right, in the order of partOn and partText. writeSettings has the same
    // lists, and the two must agree or a value is saved under one key and read from another.
    const char* const flagKeys[] = {"flgL", "flgC", "flgR"};
    const char* const textKeys[] = {"strL", "strC", "strR"};
    for (const Group& g : groups) {
        setCheck(g.flag, flag(g.section, "flg"));
        setNumber(g.distance, g.section, "Margin(mm)", kDefaultDistance);
        for (int i = 0; i < 3; ++i)
            setCheck(g.partOn[i], flag(g.section, flagKeys[i]));
        for (int i = 0; i < 3; ++i) {
            const std::string stored = text(g.section, textKeys[i]);
            g.partText[i]->setText(stored.empty() ? Q(kUndefinedPart) : Q(stored));
        }
    }
    // setChecked() signals only a change, so with all flags off nothing has applied the rules yet.
    applyEnableRules();

    setText(cboHFont, text("StdFont", "Name"), kDefaultFontName);
    setText(cboHHSize, text("StdFont", "Size0"), "10.0");
    setText(cboHSSize, text("StdFont", "Size1"), "8.0");

    const char* const slotSections[] = {"Header", "Footer"};
    // Fills the slots without touching the editor; Form_Load shows the header's afterwards. Index
    // 0 is the header and 1 the footer.
    for (std::size_t k = 0; k < 2; ++k) {
        FontSlot& s = slots_[k];
        const std::string name = text(slotSections[k], "FontName");
        const std::string size = text(slotSections[k], "FontSize");
        s.name = name.empty() ? Q(kDefaultFontName) : Q(name);
        s.size = size.empty() ? QStringLiteral("10.0") : Q(size);
        s.bold = flag(slotSections[k], "FontBold");
        s.italic = flag(slotSections[k], "FontItalic");
        s.underline = flag(slotSections[k], "FontUnderLine");
    }
}

// A part's text needs both the group's flag and its own box: with the header on and only
// chkHeaderC checked, txtHeaderC is the one text field open in that group. Disabled widgets keep
// their contents, and writeSettings stores those too, so they are back when the group is switched
// on again.
void frmPageSetup::applyEnableRules()
{
    struct Group {
        QCheckBox* flag;
        IntField* distance;
        QCheckBox* partOn[3];
        QLineEdit* partText[3];
    };
    const Group groups[] = {
        {chkHeader, numHeaderMargin, {chkHeaderL, chkHeaderC, chkHeaderR}, {txtHeaderL, txtHeaderC, txtHeaderR}},
        {chkFooter, numFooterMargin, {chkFooterL, chkFooterC, chkFooterR}, {txtFooterL, txtFooterC, txtFooterR}},
    };
    for (const Group& g : groups) {
        const bool on = g.flag->isChecked();
        g.distance->setEnabled(on);
        for (int i = 0; i < 3; ++i) {
            g.partOn[i]->setEnabled(on);
            g.partText[i]->setEnabled(on && g.partOn[i]->isChecked());
        }
    }
}

void frmPageSetup::showOrientationPicture()
{
    picMukiStack->setCurrentIndex(optMuki[1]->isChecked() ? 1 : 0);
}

// k counts from 1 as in slot(): 2 is the footer, any other value the header. The size stays text,
// so "8" and "8.0" are kept as typed.
void frmPageSetup::storeEditorInto(int k)
{
    FontSlot& s = slots_[static_cast<std::size_t>(k == 2 ? 1 : 0)];
    s.name = cboFont->currentText();
    s.size = cboSize->currentText();
    s.bold = chkE[0]->isChecked() ? 1 : 0;
    s.italic = chkE[1]->isChecked() ? 1 : 0;
    s.underline = chkE[2]->isChecked() ? 1 : 0;
}

// Swaps the font editor between header and footer: the old contents go back to their slot before
// the selected slot is shown.
void frmPageSetup::lstHeader_Click()
{
    const int position = lstHeader->currentRow();
    if (position < 0)
        return;
    const int k = position + 1;
    // Moving from row 0 to row 1 gives k = 2, so the editor is stored as slot 1, the header,
    // before the footer replaces it. This relies on there being two rows: the one just left must
    // be the other one.
    if (position != lastShown_)
        storeEditorInto(k == 1 ? 2 : 1);
    const FontSlot& s = slot(k);
    cboFont->setEditText(s.name);
    cboSize->setEditText(s.size);
    chkE[0]->setChecked(s.bold != 0);
    chkE[1]->setChecked(s.italic != 0);
    chkE[2]->setChecked(s.underline != 0);
    lastShown_ = position;
    UpdateSample();
}

void frmPageSetup::UpdateSample()
{
    // The sample is drawn with the face the document will be drawn with.
    QFont font(SampleFamily(cboFont->currentText()));
    // A text with no leading number gives 0, so the sample keeps its size while face and style
    // still change.
    const double size = LeadingSize(cboSize->currentText());
    // A size the font cannot take leaves the sample at the size it had.
    if (size > 0 && size <= 1638)
        font.setPointSizeF(size);
    else
        font.setPointSizeF(lblSample->font().pointSizeF());
    font.setBold(chkE[0]->isChecked());
    font.setItalic(chkE[1]->isChecked());
    font.setUnderline(chkE[2]->isChecked());
    lblSample->setFont(font);
    lblSample->setText(SampleTextFor(cboFont->currentText()));
    // The label must take the size of its new text before it can be centred. A label 40 high in
    // the 70-pixel frame gets top = (70 - 40) / 2 = 15; one larger than the frame is held at 0, so
    // its beginning stays visible.
    lblSample->adjustSize();
    const int top = std::max(0, (picPreview->height() - lblSample->height()) / 2);
    const int left = std::max(0, (picPreview->width() - lblSample->width()) / 2);
    lblSample->move(left, top);
}

void frmPageSetup::TabStrip1_Click(int index)
{
    // A field left out of range keeps the focus, and so its page stays in front.
    if (auto* field = qobject_cast<IntField*>(focusWidget()); field && !field->inRange() &&
                                                             pages->currentWidget()->isAncestorOf(field)) {
        // The tab bar has already moved while pages has not, so pages still knows the tab to
        // return to. Signals are blocked because moving the bar back would call this method again.
        const QSignalBlocker block(TabStrip1);
        TabStrip1->setCurrentIndex(pages->currentIndex());
        field->checkRange();
        return;
    }
    pages->setCurrentIndex(index);
}

void frmPageSetup::showPageOf(QWidget* control)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(control)) {
            // Without the block, TabStrip1_Click would run and could send the bar back on account
            // of a focused field that is out of range.
            const QSignalBlocker block(TabStrip1);
            TabStrip1->setCurrentIndex(i);
            pages->setCurrentIndex(i);
        }
    }
}

void frmPageSetup::btnOk_Click()
{
    // A field out of range keeps the focus: OK does nothing until it is mended.
    for (IntField* field : numericFields()) {
        if (!field->inRange()) {
            showPageOf(field);
            // A field already marked as reported only gets the focus; checkRange() is left for one
            // that is not.
            if (field->rangeReported())
                field->setFocus(Qt::OtherFocusReason);
            else
                field->checkRange();
            return;
        }
    }
    // The slots are otherwise updated only when the row changes, so the font still in the editor
    // must be stored before writing.
    storeEditorInto(lstHeader->currentRow() == 1 ? 2 : 1);
    writeSettings();
    accept();
}

void frmPageSetup::btnCancel_Click()
{
    // Writes no page settings, but reject() also goes through done(), so the window position is
    // still saved.
    reject();
}

void frmPageSetup::writeSettings()
{
    const std::string& ini = previewIniPath_;
    // Without a settings file OK still closes the dialog, but nothing is stored.
    if (ini.empty())
        return;
    const auto put = [&ini](const char* section, const char* key, const std::string& value) {
        CPrivateProfile::SetValueString(ini, section, key, value);
    };
    const auto flag = [](const QCheckBox* box) { return std::string(box->isChecked() ? "1" : "0"); };

    // Only an exact match is stored: "B5" is written, while "b5" leaves this empty. loadValues
    // shows A4 for an empty text.
    std::string paper;
    for (const char* size : kPaperSizes) {
        if (cboYSize->currentText() == Q(size))
            paper = size;
    }
    put("Page", "PaperSize", paper);
    // "T" is upright and "Y" lying; loadValues tests for "Y" alone.
    put("Page", "Orientation", optMuki[0]->isChecked() ? "T" : "Y");
    const char* const marginKeys[] = {"Top(mm)", "Bottom(mm)", "Left(mm)", "Right(mm)"};
    for (std::size_t i = 0; i < 4; ++i)
        put("Page", marginKeys[i], Decimal(numYohaku[i]->value()));
    put("Page", "PageInit", Decimal(numPage->value()));

    struct Group {
        const char* section;
        QCheckBox* flag;
        IntField* distance;
        QCheckBox* partOn[3];
        QLineEdit* partText[3];
    };
    const Group groups[] = {
        {"Header", chkHeader, numHeaderMargin, {chkHeaderL, chkHeaderC, chkHeaderR},
         {txtHeaderL, txtHeaderC, txtHeaderR}},
        {"Footer", chkFooter, numFooterMargin, {chkFooterL, chkFooterC, chkFooterR},
         {txtFooterL, txtFooterC, txtFooterR}},
    };
    const char* const flagKeys[] = {"flgL", "flgC", "flgR"};
    const char* const textKeys[] = {"strL", "strC", "strR"};
    for (const Group& g : groups) {
        put(g.section, "flg", flag(g.flag));
        put(g.section, "Margin(mm)", Decimal(g.distance->value()));
        for (int i = 0; i < 3; ++i)
            put(g.section, flagKeys[i], flag(g.partOn[i]));
        for (int i = 0; i < 3; ++i)
            put(g.section, textKeys[i], g.partText[i]->text().toStdString());
    }

    put("StdFont", "Name", cboHFont->currentText().toStdString());
    put("StdFont", "Size0", cboHHSize->currentText().toStdString());
    put("StdFont", "Size1", cboHSSize->currentText().toStdString());

    // The font keys share the "Header" and "Footer" sections with the flags and texts written
    // above.
    const char* const slotSections[] = {"Header", "Footer"};
    for (std::size_t k = 0; k < 2; ++k) {
        const FontSlot& s = slots_[k];
        put(slotSections[k], "FontName", s.name.toStdString());
        put(slotSections[k], "FontSize", s.size.toStdString());
        put(slotSections[k], "FontBold", Decimal(s.bold));
        put(slotSections[k], "FontItalic", Decimal(s.italic));
        put(slotSections[k], "FontUnderLine", Decimal(s.underline));
    }
}

// Loading comes first, so the window has its place and values before it appears.
int frmPageSetup::exec()
{
    Form_Load();
    return QDialog::exec();
}

// QDialog calls done() from both accept() and reject(), which makes this the common point for
// saving the position while the window is still open.
void frmPageSetup::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmPageSetup::Form_Unload()
{
    // unloaded_ is never cleared, so the position is saved at most once for each dialog object.
    if (unloaded_ || previewIniPath_.empty())
        return;
    unloaded_ = true;
    // Pixels become twips: at 96 dots per inch, 100 pixels give 100 * 1440 / 96 = 1500. x() and
    // y() include the window frame, as move() in placeWindow does, so the dialog does not creep
    // from one run to the next.
    const long top = static_cast<long>(std::nearbyint(y() * kTwipsPerInch / logicalDpiY()));
    const long left = static_cast<long>(std::nearbyint(x() * kTwipsPerInch / logicalDpiX()));
    CPrivateProfile::SetValueString(previewIniPath_, kSection, "Top", Decimal(top));
    CPrivateProfile::SetValueString(previewIniPath_, kSection, "Left", Decimal(left));
}

} // namespace preview
