// The notice shown before a PDF export, with the compression choice.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace preview {

class frmInpPDFOption : public QDialog {
    Q_OBJECT
public:
    explicit frmInpPDFOption(QWidget* parent = nullptr);

    QString UsrCaption() const { return usrCaption_; }
    void setUsrCaption(const QString& v) { usrCaption_ = v; }
    QString UsrHelpFile() const { return usrHelpFile_; }
    void setUsrHelpFile(const QString& v) { usrHelpFile_ = v; }
    long UsrHelpContextID() const { return usrHelpContextID_; }
    void setUsrHelpContextID(long v) { usrHelpContextID_ = v; }
    // "OK" after the OK button, "ｷｬﾝｾﾙ" after the Cancel button, else unchanged ("").
    QString UsrTag() const { return usrTag_; }
    void setUsrTag(const QString& v) { usrTag_ = v; }

    // Prepares the dialog as it loads (caption, position, help button) and raises LoadData.
    // exec() calls it; tests call it to look at a loaded dialog without showing it.
    void loadForm();

    QCheckBox* chkPDFComp = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPlainTextEdit* txtNotice = nullptr;

    int exec() override;

signals:
    void LoadData();
    void SaveData(bool& cancel);

private:
    void onOk();
    void onCancel();

    QString usrCaption_;
    QString usrHelpFile_;
    long usrHelpContextID_ = 0;
    QString usrTag_;
    bool loaded_ = false;
};

} // namespace preview
