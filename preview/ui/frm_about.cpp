/*
 * Builds the version dialog, centres it on the primary screen and, on request, gathers the
 * program's facts for the system information. The settings file is read at the click and not at
 * construction, so the fonts listed are those stored at that moment.
 */
#include "preview/ui/frm_about.h"

#include "model/folders.h"
#include "preview/core/font_substitute.h"
#include "preview/core/settings_file.h"
#include "preview/ui/version_info.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace preview {

namespace {

const char* const kCaption = "ﾊﾞｰｼﾞｮﾝ情報";

// A font of the document as the system information names it: its use and font name,
// and the family that stands in for the name here.
kelpo::FontInUse DocumentFont(const char* use, std::string_view name)
{
    // For the use "本文" and the name "ＭＳ 明朝" the label is "本文（ＭＳ 明朝）". The length is passed along
    // because a string_view need not end in a null.
    return {QString::fromUtf8(use) + QStringLiteral("（") +
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral("）"),
            QString::fromStdString(SubstituteFontFamily(name))};
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), FindExecutable(kelpo::FindOnPath)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    lblTitle = new QLabel(ProductTitle(), this);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(VersionText(), this);
    lblCopyright = new QLabel(LegalNotice(), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addWidget(lblCopyright);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The dialog is held at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Settles the size first, since the centring below uses width() and height().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The area's own origin is added because the primary screen need not start at 0,0. On a
        // 1920-pixel-wide screen a 400-pixel dialog sits 760 from the left; one larger than the
        // screen starts at its edge, keeping the top left corner visible.
        move(area.left() + std::max(0, (area.width() - width()) / 2),
             area.top() + std::max(0, (area.height() - height()) / 2));
    }
}

void frmAbout::StartSysInfo()
{
    kelpo::ProgramFacts facts;
    facts.program = ProductTitle() + QLatin1Char(' ') + VersionText();
    facts.programFolder = QString::fromStdString(kelpo::ProgramFolder());
    // Without a settings path the built-in PageSettings supply the font names, and the folder
    // below stays empty.
    const PageSettings settings = previewIniPath_.empty() ? PageSettings{} : LoadSettings(previewIniPath_);
    facts.settingsFolder = previewIniPath_.empty()
                               ? QString()
                               : QFileInfo(QString::fromStdString(previewIniPath_)).absolutePath();
    // The fonts of the character grid: the body, header and footer as the settings name
    // them, and the face of the print file's private characters.
    facts.fonts = {
        DocumentFont("本文", settings.std_font_name), DocumentFont("ヘッダ", settings.header.font_name),
        DocumentFont("フッタ", settings.footer.font_name), DocumentFont("外字", kCyrillicFontName)};
    // The search function comes from the member, which the constructor sets to kelpo::FindOnPath.
    kelpo::StartSysInfo(this, facts, FindExecutable);
}

} // namespace preview
