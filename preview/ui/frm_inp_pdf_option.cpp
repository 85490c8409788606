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
const char* const kNotice[] = {
    "作成するPDF形式のﾌｧｲﾙは，Adobe Reader 等で正常に表示されますが，",
    "フォント・その他の問題でﾌﾟﾚﾋﾞｭｰ画面と同一の変換結果を得られない現象",
    "が希に発生します。予めご了承下さい。",
    "また，作成するPDFファイルは Adobe Acrobat を利用しても編集できませ",
    "んのでご注意下さい。以下の圧縮オプションのチェックボックスを外すと多",
    "少の編集が可能になる場合がありますが，ファイルサイズは平均で数倍程",
    "度大きくなります。",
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

    chkPDFComp = new QCheckBox(QString::fromUtf8("PDF形式ファイルを圧縮モードで作成する"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(chkPDFComp);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace preview
