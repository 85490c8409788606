/*
 * Builds the notice a user reads before exporting to PDF: the text in a frame, a check box for
 * compression, and a row of buttons inherited from NoticeDialog.
 */
#include "preview/ui/frm_inp_pdf_option.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace preview {

namespace {

const char* const kCaption = "PDF形式のｴｸｽﾎﾟｰﾄ...";
// Which programs show the file, what it carries and what it is not made for.
const char* const kNotice[] = {
    "作成するPDF形式のﾌｧｲﾙは，PDFﾋﾞｭｰｱやWebﾌﾞﾗｳｻﾞで正常に表示されますが，",
    "フォント・その他の問題でﾌﾟﾚﾋﾞｭｰ画面と同一の変換結果を得られない現象",
    "が希に発生します。予めご了承下さい。",
    "ヘッダ・フッタ，ページ番号を含む各ページと，見出しのしおりが入ります。",
    "また，作成するPDFファイルは編集用ではありません。以下の圧縮オプショ",
    "ンのチェックボックスを外すとページの内容が圧縮されずに書かれ，多少の",
    "編集が可能になる場合がありますが，ファイルサイズは平均で数倍程度大き",
    "くなります。",
};

} // namespace

frmInpPDFOption::frmInpPDFOption(QWidget* parent) : NoticeDialog(QString::fromUtf8(kCaption), parent)
{
    auto* frame = new QGroupBox(this);
    QStringList lines;
    for (const char* line : kNotice)
        lines << QString::fromUtf8(line);
    txtNotice = NoticeBox(frame, lines, lines.join(QLatin1Char('\n')));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(txtNotice);

    // Starts unchecked, Qt's default; the dialog neither sets nor reads the choice itself.
    chkPDFComp = new QCheckBox(QString::fromUtf8("PDF形式ファイルを圧縮モードで作成する"), this);

    auto* buttons = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons to the right
    // edge.
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(chkPDFComp);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
    // Ties the window to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace preview
