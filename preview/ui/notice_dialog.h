// What Preview's notice dialogs before an export share: the caller's caption and help
// topic, the tag the closing button leaves, centring on the screen as they
// load, OK, Cancel and Help buttons, and the load and save notifications.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace preview {

class NoticeDialog : public QDialog {
    Q_OBJECT
public:
    NoticeDialog(const QString& caption, QWidget* parent);

    QString UsrCaption() const { return usrCaption_; }
    void setUsrCaption(const QString& v) { usrCaption_ = v; }
    // The dialog's help page, shown by the Help button and F1; empty: no help, and the
    // Help button is hidden.
    QString UsrHelpTopic() const { return usrHelpTopic_; }
    void setUsrHelpTopic(const QString& v) { usrHelpTopic_ = v; }
    // "OK" after the OK button, "ｷｬﾝｾﾙ" after the Cancel button, else unchanged ("").
    QString UsrTag() const { return usrTag_; }
    void setUsrTag(const QString& v) { usrTag_ = v; }

    // Prepares the dialog as it loads (caption, position, help button) and raises LoadData.
    // exec() calls it; tests call it to look at a loaded dialog without showing it.
    void loadForm();

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    int exec() override;

signals:
    void LoadData();
    void SaveData(bool& cancel);

protected:
    // A read-only box with the notice's lines, wide and high enough to show them whole.
    static QPlainTextEdit* NoticeBox(QWidget* parent, const QStringList& lines, const QString& text);

private:
    void onOk();
    void onCancel();

    QString usrCaption_;
    QString usrHelpTopic_;
    QString usrTag_;
    bool loaded_ = false;
};

} // namespace preview
