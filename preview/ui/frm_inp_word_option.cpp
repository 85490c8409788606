#include "preview/ui/frm_inp_word_option.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace preview {

namespace {

const char* const kCaption = "Word形式のｴｸｽﾎﾟｰﾄ...";
// The export writes the document file itself: no word processor needs to be installed.
// The notice says which programs open it, what it carries and what it leaves out.
const char* const kNotice[] = {
    "Word形式（.docx）のﾌｧｲﾙを作成します。作成したﾌｧｲﾙは Word 2007 以降",
    "または LibreOffice Writer など Word形式を読めるﾜｰﾌﾟﾛｿﾌﾄで開けます。",
    "本文の文字と大きさ，太字・下線，改ページ，用紙の向きと図が移ります。",
    "ヘッダ・フッタ，ページ番号，見出しの一覧は入りません。",
    "使用するフォント・その他の問題でﾌﾟﾚﾋﾞｭｰ画面と同一の変換結果を得られ",
    "ない場合があります。予めご了承下さい。",
};
} // namespace

frmInpWordOption::frmInpWordOption(QWidget* parent) : NoticeDialog(QString::fromUtf8(kCaption), parent)
{
    // The frame with the notice on the left, the buttons on the right from the top.
    auto* frame = new QGroupBox(this);
    QStringList lines;
    QString text;
    for (const char* line : kNotice) {
        lines << QString::fromUtf8(line);
        text += lines.back() + QStringLiteral("\r\n");
    }
    Text1 = NoticeBox(frame, lines, text);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Text1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace preview
