#include "preview/ui/frm_inp_pdf_option.h"

#include "preview/ui/help_viewer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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

frmInpPDFOption::frmInpPDFOption(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    setModal(true);

    auto* frame = new QGroupBox(this);
    txtNotice = new QPlainTextEdit(frame);
    txtNotice->setReadOnly(true);
    txtNotice->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const char* line : kNotice)
        lines << QString::fromUtf8(line);
    txtNotice->setPlainText(lines.join(QLatin1Char('\n')));
    const QFontMetrics fm(txtNotice->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    txtNotice->setMinimumWidth(widest + 40);
    txtNotice->setMinimumHeight(fm.lineSpacing() * (static_cast<int>(lines.size()) + 1) + 12);
    txtNotice->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(txtNotice);

    chkPDFComp = new QCheckBox(QString::fromUtf8("PDF形式ファイルを圧縮モードで作成する"), this);

    btnOk = new QPushButton(QString::fromUtf8("OK(&O)"), this);
    btnCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
    btnHelp = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ(&H)"), this);
    btnOk->setDefault(true);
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

    connect(btnOk, &QPushButton::clicked, this, &frmInpPDFOption::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &frmInpPDFOption::onCancel);
    // The button shows only when a help file was given; it opens the help at the
    // dialog's context as F1 does.
    connect(btnHelp, &QPushButton::clicked, this, [this]() { ShowHelp(this, usrHelpContextID_); });
}

void frmInpPDFOption::loadForm()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (!usrCaption_.isEmpty())
        setWindowTitle(usrCaption_);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int left = std::max(0, (area.width() - width()) / 2);
        const int top = std::max(0, (area.height() - height()) / 2);
        move(area.left() + left, area.top() + top);
    }
    if (!usrHelpFile_.isEmpty())
        SetAppHelpFile(usrHelpFile_);
    btnHelp->setVisible(!usrHelpFile_.isEmpty());
    emit LoadData();
}

int frmInpPDFOption::exec()
{
    loadForm();
    return QDialog::exec();
}

void frmInpPDFOption::onOk()
{
    bool cancel = false;
    emit SaveData(cancel);
    usrTag_ = QStringLiteral("OK");
    if (!cancel)
        accept();
}

void frmInpPDFOption::onCancel()
{
    usrTag_ = QString::fromUtf8("ｷｬﾝｾﾙ");
    reject();
}

} // namespace preview
