/*
 * Lets the user choose report chapters and sends them to a preview. Load restores the ticks, has
 * the chapter files written and switches off chapters that do not apply. cmdPreview_Click joins
 * the ticked chapters into one file and starts the preview on it. Ticks and window position are
 * stored once on closing, whether through done or the destructor.
 */
#include "ui/frm_menu_print.h"

#include "model/globals.h"
#include "model/qt/help_key.h"
#include "model/qt/ui_services.h"
#include "ui/ini_settings.h"
#include "ui/product_info.h"
#include "ui/start_preview.h"
#include "ui/window_position.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace kelpo {

namespace {

// One settings section holds both the window position and the ticks, whose keys are the chapter
// numbers from "0".
const char* const kSection = "MenuPrint";
const char* const kHelpTopic = "kelpo/menu_print.html";
// The order fixes the chapter index shared by the check boxes, the stored keys, the off table in
// Load and the array given to JoinPrintFiles.
const char* const kChapterCaptions[kChapterCount] = {"設計条件", "安定計算", "突起の照査", "たて壁の設計",
                                                     "つま先版の設計"};

QPushButton* Button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter could press one
    // unintentionally.
    b->setAutoDefault(false);
    b->setMinimumWidth(120);
    return b;
}

} // namespace

frmMenuPrint::frmMenuPrint(ChapterWriters writers, QWidget* parent) : QDialog(parent), writers_(std::move(writers))
{
    setWindowTitle(QStringLiteral("検討結果の印刷"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(16);

    Frame1 = new QGroupBox(QStringLiteral("印刷項目指定"), this);
    auto* boxes = new QVBoxLayout(Frame1);
    for (int i = 0; i < kChapterCount; ++i) {
        chkPrintItem[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(kChapterCaptions[i]), Frame1);
        boxes->addWidget(chkPrintItem[static_cast<size_t>(i)]);
    }
    auto* checks = new QHBoxLayout;
    const char* const checkCaptions[3] = {"全項目選択", "全項目選択解除", "全項目選択反転"};
    for (int i = 0; i < 3; ++i) {
        cmdCheck[static_cast<size_t>(i)] = Button(QString::fromUtf8(checkCaptions[i]), this);
        checks->addWidget(cmdCheck[static_cast<size_t>(i)]);
        connect(cmdCheck[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdCheck_Click(i); });
    }
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addLayout(checks);
    grid->addLayout(left, 0, 0);

    auto* column = new QVBoxLayout;
    cmdPreview = Button(QStringLiteral("印刷(&P)"), this);
    cmdClose = Button(QStringLiteral("閉じる(&C)"), this);
    cmdHelp = Button(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
    for (QPushButton* b : {cmdPreview, cmdClose, cmdHelp})
        column->addWidget(b);
    column->addStretch(1);
    grid->addLayout(column, 0, 1, Qt::AlignTop);
    connect(cmdPreview, &QPushButton::clicked, this, &frmMenuPrint::cmdPreview_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    InstallHelp(this, cmdHelp, [] { return QString::fromLatin1(kHelpTopic); });
}

frmMenuPrint::~frmMenuPrint()
{
    // Covers a dialog destroyed without done having run, for example when RunModal was replaced.
    // After a normal close this call does nothing.
    closeDown();
}

// Call this before showing the dialog. The stored ticks are restored first so that the chapter
// rules at the end can override them.
void frmMenuPrint::Load()
{
    adjustSize();
    setFixedSize(size());
    PlaceWindow(*this, kSection);

    for (int i = 0; i < kChapterCount; ++i)
        chkPrintItem[static_cast<size_t>(i)]->setChecked(IniGetLong(kSection, std::to_string(i)) == 1);

    files_ = MakePrintFiles(Globals().IniFilePath, writers_);
    // A failure is reported but does not end the dialog. Whether printing stays possible is
    // decided separately by CanJoin.
    if (!files_.AllWritten())
        Ui().messageBox(this, QString::fromStdString(files_.FailureText), ProductInfo::Title(), MsgButtons::Ok,
                        MsgIcon::Critical);
    cmdPreview->setEnabled(files_.CanJoin());

    const ProgramRecord& g = Globals();
    const double h1 = g.InpKeijyo ? g.InpKeijyo->H1 : 0.0;
    const double b1 = g.InpKeijyo ? g.InpKeijyo->B1 : 0.0;
    // A missing shape group counts as zero sizes, which switches off the last two chapters. With
    // H1 = 3.0 and B1 = 0 the fourth chapter stays available and the fifth does not.
    const bool off[kChapterCount] = {false, false, !HasTokki(), h1 < 0.001, b1 < 0.001 || h1 < 0.001};
    for (int i = 0; i < kChapterCount; ++i) {
        if (!off[i])
            continue;
        // Unticking is needed as well as disabling, because cmdPreview_Click looks only at the
        // tick.
        chkPrintItem[static_cast<size_t>(i)]->setChecked(false);
        chkPrintItem[static_cast<size_t>(i)]->setEnabled(false);
    }
}

void frmMenuPrint::cmdCheck_Click(int index)
{
    // Index 0 ticks, 1 clears and 2 inverts. Ticking is limited to enabled boxes, so a chapter
    // switched off by Load cannot come back this way.
    for (QCheckBox* box : chkPrintItem) {
        switch (index) {
        case 0:
            if (box->isEnabled())
                box->setChecked(true);
            break;
        case 1: box->setChecked(false); break;
        case 2:
            if (box->isChecked())
                box->setChecked(false);
            else if (box->isEnabled())
                box->setChecked(true);
            break;
        default: break;
        }
    }
}

void frmMenuPrint::cmdPreview_Click()
{
    std::array<bool, kChapterCount> ticked{};
    bool any = false;
    for (int i = 0; i < kChapterCount; ++i) {
        ticked[static_cast<size_t>(i)] = chkPrintItem[static_cast<size_t>(i)]->isChecked();
        any = any || ticked[static_cast<size_t>(i)];
    }
    // With nothing ticked there is nothing to join, so the user is told and the dialog stays open.
    if (!any) {
        Ui().beep();
        Ui().messageBox(this, QStringLiteral("印刷項目はひとつ以上選択して下さい。"), windowTitle(), MsgButtons::Ok,
                        MsgIcon::Information);
        return;
    }
    // A Preview started earlier may still read the joined file: join into a new one.
    const std::string target = joinFileInUse_ ? NewReportPrintFile() : files_.JoinFile;
    // The first preview uses the prepared join file and later ones a new file each. If joining
    // fails, no preview starts and joinFileInUse_ keeps its value.
    const JoinResult joined = JoinPrintFiles(ticked, files_, target);
    if (joined.Status != JoinStatus::Joined) {
        Ui().messageBox(this, QString::fromStdString(joined.FailureText), ProductInfo::Title(), MsgButtons::Ok,
                        MsgIcon::Critical);
        return;
    }
    // Set only once a preview has started, so after a failed start the next attempt can reuse the
    // same file.
    if (StartPreview(this, target))
        joinFileInUse_ = true;
}

void frmMenuPrint::closeDown()
{
    // Both done and the destructor come here, and the flag makes the second call harmless.
    if (closed_)
        return;
    closed_ = true;
    for (int i = 0; i < kChapterCount; ++i)
        IniSetString(kSection, std::to_string(i), chkPrintItem[static_cast<size_t>(i)]->isChecked() ? "1" : "0");
    StoreWindowPosition(*this, kSection);
    owned_.DeleteAll();
}

void frmMenuPrint::done(int r)
{
    // Runs before QDialog::done hides the window, so the position is stored while the dialog is
    // still showing.
    closeDown();
    QDialog::done(r);
}

} // namespace kelpo
