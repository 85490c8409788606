// The print dialog: while it loads its driver writes every chapter that applies
// into a print file of its own; the user ticks chapters; the print button joins
// the ticked ones and starts Preview on them. Closing deletes every file the
// dialog's run made.
#pragma once

#include "report/print_driver.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace kelpo {

class frmMenuPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmMenuPrint(ChapterWriters writers, QWidget* parent = nullptr);
    // A dialog released without closing still deletes its files.
    ~frmMenuPrint() override;

    // The opening: position, stored ticks, the chapter files (a failure box when a
    // chapter failed), then the enable rules of the boxes.
    void Load();

    void cmdCheck_Click(int index);
    void cmdPreview_Click();

    // What the driver made (for tests).
    const PrintFiles& Files() const { return files_; }

    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, kChapterCount> chkPrintItem{};
    std::array<QPushButton*, 3> cmdCheck{};
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void done(int r) override;

private:
    void closeDown();

    ChapterWriters writers_;
    PrintFiles files_;
    OwnedReportFiles owned_;
    // The joined file a Preview may be reading: a later print joins into a new one.
    bool joinFileInUse_ = false;
    bool closed_ = false;
};

} // namespace kelpo
