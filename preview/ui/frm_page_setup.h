// The page-setup dialog of Preview: paper, margins, first page number, header and footer,
// body font and the fonts of header and footer. It reads Preview.ini when it opens and
// writes it back when the user presses OK; the document on screen is not touched.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace preview {

class IntField;

// One header or footer font as the font editor keeps it.
struct FontSlot {
    QString name;
    QString size; // the text exactly as shown, such as "8.0"
    long bold = 0;
    long italic = 0;
    long underline = 0;
};

// The face a font name is drawn with here, as in the document.
QString SampleFamily(const QString& fontName);
// The sample text of a font: Japanese when its face covers the Japanese characters.
QString SampleTextFor(const QString& fontName);

class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmPageSetup(QWidget* parent = nullptr);

    QString UsrCaption() const { return usrCaption_; }
    void setUsrCaption(const QString& v) { usrCaption_ = v; }
    // The dialog's help page, shown by F1; empty: no help.
    QString UsrHelpTopic() const { return usrHelpTopic_; }
    void setUsrHelpTopic(const QString& v) { usrHelpTopic_ = v; }

    // The program state the dialog reads: the settings file and the applied printer.
    void setPreviewIniPath(const std::string& v) { previewIniPath_ = v; }
    void setPrinterDeviceName(const QString& v) { printerDeviceName_ = v; }

    // Loads the dialog (caption, position, help, lists and values). exec() calls it;
    // tests call it to look at a loaded dialog without showing it.
    void Form_Load();
    int exec() override;
    void done(int result) override;

    // The font slots (1 header, 2 footer) as they stand.
    const FontSlot& slot(int k) const { return slots_[static_cast<std::size_t>(k == 2 ? 1 : 0)]; }

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* fraYoushi = nullptr;
    QWidget* fraHF = nullptr;
    QWidget* fraFont = nullptr;
    QLabel* lblPrinter = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    QComboBox* cboYSize = nullptr;
    std::array<QRadioButton*, 2> optMuki{};
    QStackedWidget* picMukiStack = nullptr;
    std::array<QLabel*, 2> PicMuki{};
    std::array<IntField*, 4> numYohaku{};

    IntField* numPage = nullptr;
    QCheckBox* chkHeader = nullptr;
    IntField* numHeaderMargin = nullptr;
    QCheckBox* chkHeaderL = nullptr;
    QCheckBox* chkHeaderC = nullptr;
    QCheckBox* chkHeaderR = nullptr;
    QLineEdit* txtHeaderL = nullptr;
    QLineEdit* txtHeaderC = nullptr;
    QLineEdit* txtHeaderR = nullptr;
    QCheckBox* chkFooter = nullptr;
    IntField* numFooterMargin = nullptr;
    QCheckBox* chkFooterL = nullptr;
    QCheckBox* chkFooterC = nullptr;
    QCheckBox* chkFooterR = nullptr;
    QLineEdit* txtFooterL = nullptr;
    QLineEdit* txtFooterC = nullptr;
    QLineEdit* txtFooterR = nullptr;

    QComboBox* cboHFont = nullptr;
    QComboBox* cboHHSize = nullptr;
    QComboBox* cboHSSize = nullptr;
    QListWidget* lstHeader = nullptr;
    QComboBox* cboFont = nullptr;
    QComboBox* cboSize = nullptr;
    std::array<QCheckBox*, 3> chkE{};
    QFrame* picPreview = nullptr;
    QLabel* lblSample = nullptr;

    // The numeric fields in the order of the tab pages.
    std::array<IntField*, 7> numericFields() const;

    // Brings the page of a tab to the front.
    void TabStrip1_Click(int index);
    void btnOk_Click();
    void btnCancel_Click();
    void UpdateSample();

private:
    QWidget* makePaperPage();
    QWidget* makeHeaderFooterPage();
    QWidget* makeFontPage();
    void placeWindow();
    void showPageOf(QWidget* control);
    void loadValues();
    void applyEnableRules();
    void showOrientationPicture();
    void lstHeader_Click();
    void storeEditorInto(int k);
    void writeSettings();
    void Form_Unload();

    QString usrCaption_;
    QString usrHelpTopic_;
    std::string previewIniPath_;
    QString printerDeviceName_;
    std::array<FontSlot, 2> slots_{};
    int lastShown_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace preview
