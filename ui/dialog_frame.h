// The frame shared by the input dialogs: caller properties, position kept in Kelpo.INI,
// the OK / Cancel / Help column at the right edge, and the LoadData and SaveData events
// through which the main window copies between the input objects and the controls.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QGridLayout;
class QKeyEvent;
class QShowEvent;
class QPushButton;
class QVBoxLayout;

namespace kelpo {

class NumberField;

class InputDialogFrame : public QDialog {
    Q_OBJECT
public:
    // section: the dialog's section in Kelpo.INI; caption: the design caption.
    InputDialogFrame(const std::string& section, const QString& caption, QWidget* parent = nullptr);

    QString UsrCaption;
    // The dialog's help page ("kelpo/inp_jyoken.html"); empty: no help, the Help button
    // is disabled.
    QString UsrHelpTopic;
    QString UsrTag;

    const std::string& section() const { return section_; }

    // The loading steps: caption, position, help, grid set-up, LoadData, the dialog's own
    // rules on the loaded state. Show() loads and then runs the dialog modally.
    void Load();
    int Show();

    // The button commands, also used by tests.
    void ClickOK();
    void ClickCancel();

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

signals:
    void LoadData();
    void SaveData(bool& Cancel);

protected:
    // Where a dialog puts its controls (left of the button column).
    QWidget* body() const { return body_; }
    QVBoxLayout* buttonColumn() const { return buttons_; }
    // Adds a button under the three standard ones.
    QPushButton* addSideButton(const QString& text);

    virtual void prepareGrid() {}
    virtual void applyRulesAfterLoad() {}
    // Runs before SaveData: a control still being edited hands over what was typed.
    virtual void commitPendingEdit() {}
    // The position step; grid dialogs also apply their stored size.
    virtual void placeWindow();
    virtual void writePlacement();

    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    // Escape acts as the Cancel button.
    void keyPressEvent(QKeyEvent* e) override;

    // The number field that holds a range error, or the focused field that is out of
    // range (its check runs now); nullptr when OK may go on.
    NumberField* blockingField();

private:
    void focusFirstField();

    std::string section_;
    QWidget* body_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    bool placementWritten_ = false;
    bool focusPlaced_ = false;
};

} // namespace kelpo
