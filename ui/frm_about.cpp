/*
 * Shows the program's identity in a fixed grid and gathers facts about the running program for the
 * system-information button. The constructor builds the contents and sizes the window, showEvent()
 * centres it by that size, and StartSysInfo() collects the facts afresh at each click before
 * handing them on with the finder.
 */
#include "ui/frm_about.h"

#include "model/globals.h"
#include "ui/product_info.h"
#include "ui/program_font.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace kelpo {

namespace {

QFrame* line(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

QString frmAbout::VersionLine(int major, int minor, int revision)
{
    // The revision is padded to three digits with zeros: 1, 2, 5 gives "Version 1.2.005". A longer
    // revision is not cut.
    return QStringLiteral("Version %1.%2.%3(2014/09/27)")
        .arg(major)
        .arg(minor)
        .arg(revision, 3, 10, QLatin1Char('0'));
}

// The search starts out as FindOnPath and is read only at the click, so a replacement set after
// construction takes effect.
frmAbout::frmAbout(QWidget* parent) : QDialog(parent), FindExecutable(FindOnPath)
{
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    auto* g = new QGridLayout(this);
    picIcon = new QLabel(this);
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    lblTitle = new QLabel(ProductInfo::Title(), this);
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    lblTitle->setFont(f);
    lblVersion = new QLabel(VersionLine(ProductInfo::Major, ProductInfo::Minor, ProductInfo::Revision), this);
    lblCopyright = new QLabel(ProductInfo::Copyright(), this);
    lblDisclaimer = new QLabel(QStringLiteral("警告：このプログラムは著作権法により保護されています。"
                                              "このプログラムの全部または一部を無断で複製したり、"
                                              "無断で複製物を頒布したりすると、著作権の侵害となります。"),
                               this);
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    // Enter closes the box through this button.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
    g->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    g->addWidget(lblTitle, 0, 1);
    g->addWidget(lblVersion, 1, 1);
    g->addWidget(lblCopyright, 2, 1);
    g->addWidget(line(this), 3, 0, 1, 3);
    g->addWidget(lblDisclaimer, 4, 0, 1, 2);
    g->addWidget(line(this), 5, 0, 1, 3);
    g->addWidget(cmdOK, 0, 2);
    g->addWidget(cmdSysInfo, 4, 2, Qt::AlignBottom);
    g->setColumnStretch(1, 1);
    // A word-wrapped label has no natural width of its own; this minimum keeps the notice from
    // wrapping into a narrow column and must be set before adjustSize().
    lblDisclaimer->setMinimumWidth(360);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    adjustSize();
}

void frmAbout::showEvent(QShowEvent* e)
{
    // Centred on the screen every time; the position is not kept.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->geometry();
        // A window 300 high on a screen 1080 high gets top 390. One larger than the screen would
        // get a negative value, so 0 keeps its title bar and left edge in view.
        int top = std::max(0, (r.height() - height()) / 2);
        int left = std::max(0, (r.width() - width()) / 2);
        move(left, top);
    }
    QDialog::showEvent(e);
}

void frmAbout::StartSysInfo()
{
    ProgramFacts facts;
    facts.program = ProductInfo::Title() + QLatin1Char(' ') + lblVersion->text();
    facts.programFolder = QCoreApplication::applicationDirPath();
    const QString settings = QString::fromStdString(Globals().IniFilePath);
    // With no settings file path the folder stays empty instead of being derived from an empty
    // name.
    facts.settingsFolder = settings.isEmpty() ? QString() : QFileInfo(settings).absolutePath();
    // The face of the windows, then the one that stands in for the characters it lacks.
    for (const QString& family : ProgramFont(QApplication::font()).families())
        facts.fonts.push_back(
            {facts.fonts.empty() ? QStringLiteral("画面の文字") : QStringLiteral("画面の文字（補助）"),
             family});
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function.
    kelpo::StartSysInfo(this, facts, FindExecutable);
}

} // namespace kelpo
