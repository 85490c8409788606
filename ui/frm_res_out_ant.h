// The result window: the margin charts of the designed parts of the wall, one tab
// each, and the summary button that writes the summary and shows it in Preview.
// Every file its summaries made is deleted when it closes, none earlier.
#pragma once

#include "report/print_driver.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QPushButton;
class QTabWidget;

namespace kelpo {

class MarginChartPage;

class frmResOutAnt : public QDialog {
    Q_OBJECT
public:
    explicit frmResOutAnt(ChapterWriters writers, QWidget* parent = nullptr);
    ~frmResOutAnt() override;

    QString UsrCaption;
    // The window's help page; empty: no help, the Help button is disabled.
    QString UsrHelpTopic;

    // The opening: caption, position, help, LoadData, the tabs with their charts.
    void Load();
    void cmdPreview_Click();

    // The chart page of a tab key ("Antei", "Tokki", "Tate", "Mae"); nullptr when the
    // tab is not there.
    MarginChartPage* ChartPage(const QString& key) const;
    // The tab keys, in tab order.
    QStringList TabKeys() const;

    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdPreview = nullptr;
    QTabWidget* TabStrip1 = nullptr;

signals:
    void LoadData();

protected:
    void done(int r) override;

private:
    void closeDown();

    ChapterWriters writers_;
    OwnedReportFiles owned_;
    bool closed_ = false;
};

} // namespace kelpo
