/*
 * Runs the result window, which shows one margin chart per result tab and previews a written
 * summary on request. Load first lets listeners of LoadData bring the results up to date, then
 * drops the old pages and builds the tabs from ResultTabs. Each tab carries its key as tab data,
 * and the lookups go by that key rather than by the title. Every way of closing ends in closeDown,
 * which stores the position and deletes the files held by owned_.
 */
#include "ui/frm_res_out_ant.h"

#include "model/globals.h"
#include "model/qt/help_key.h"
#include "model/qt/ui_services.h"
#include "report/margin_charts.h"
#include "ui/ini_settings.h"
#include "ui/margin_chart_page.h"
#include "ui/product_info.h"
#include "ui/start_preview.h"
#include "ui/window_position.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelpo {

namespace {

const char* const kSection = "ResOutAnt";
// The design client area in twips.
constexpr int kClientWidthTwips = 11880;
constexpr int kClientHeightTwips = 7815;

} // namespace

frmResOutAnt::frmResOutAnt(ChapterWriters writers, QWidget* parent) : QDialog(parent), writers_(std::move(writers))
{
    setWindowTitle(QStringLiteral("結果の確認"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 8, 16, 8);
    h->setSpacing(16);
    TabStrip1 = new QTabWidget(this);
    h->addWidget(TabStrip1, 1);
    auto* column = new QVBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    cmdHelp = new QPushButton(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
    cmdPreview = new QPushButton(QStringLiteral("結果一覧(&P)"), this);
    // Without auto-default, Enter in the dialog does not press one of these buttons.
    for (QPushButton* b : {cmdClose, cmdHelp, cmdPreview}) {
        b->setAutoDefault(false);
        b->setFixedWidth(1335 / TwipsPerPixel);
        column->addWidget(b);
    }
    // Index 2 puts the gap after Close and Help, which sets the summary button apart.
    column->insertSpacing(2, 16);
    column->addStretch(1);
    h->addLayout(column);
    // reject ends in done, so this button takes the same closing path as the title bar's close
    // box.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPreview, &QPushButton::clicked, this, &frmResOutAnt::cmdPreview_Click);
    InstallHelp(this, cmdHelp, [this] { return UsrHelpTopic; });
    resize(kClientWidthTwips / TwipsPerPixel, kClientHeightTwips / TwipsPerPixel);
}

frmResOutAnt::~frmResOutAnt()
{
    closeDown();
}

void frmResOutAnt::Load()
{
    if (!UsrCaption.isEmpty())
        setWindowTitle(UsrCaption);
    PlaceWindow(*this, kSection);
    cmdHelp->setEnabled(!UsrHelpTopic.isEmpty());
    // This must come before ResultTabs is read: directly connected slots run inside the emit, so
    // their results are ready for the loop below.
    emit LoadData();

    // A second Load must not add to the first one's tabs. removeTab only detaches the page, so it
    // is deleted by hand, and index 0 is the next page each time round.
    while (TabStrip1->count() > 0) {
        QWidget* page = TabStrip1->widget(0);
        TabStrip1->removeTab(0);
        delete page;
    }
    for (const ResultTab& tab : ResultTabs()) {
        const QString key = QString::fromStdString(tab.Key);
        auto* page = new MarginChartPage(ChartOfTab(tab.Key), TabStrip1);
        page->setObjectName(key);
        // A tab with a failing check says so in its title.
        const int index = TabStrip1->addTab(page, QString::fromStdString(tab.Title()));
        TabStrip1->tabBar()->setTabData(index, key);
        if (tab.Fails)
            TabStrip1->tabBar()->setTabTextColor(index, Qt::red);
    }
    TabStrip1->setCurrentIndex(0);
}

MarginChartPage* frmResOutAnt::ChartPage(const QString& key) const
{
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (TabStrip1->tabBar()->tabData(i).toString() == key)
            return qobject_cast<MarginChartPage*>(TabStrip1->widget(i));
    return nullptr;
}

QStringList frmResOutAnt::TabKeys() const
{
    QStringList keys;
    for (int i = 0; i < TabStrip1->count(); ++i)
        keys << TabStrip1->tabBar()->tabData(i).toString();
    return keys;
}

void frmResOutAnt::cmdPreview_Click()
{
    // The summaries of earlier presses stay until the window closes: a Preview may
    // still be showing them.
    owned_.TakeRunFiles();
    const SummaryFile summary = MakeSummaryFile(Globals().IniFilePath, writers_);
    // A failed summary ends the press with its message, and no Preview is started.
    if (!summary.Written) {
        Ui().messageBox(this, QString::fromStdString(summary.FailureText), ProductInfo::Title(), MsgButtons::Ok,
                        MsgIcon::Critical);
        return;
    }
    StartPreview(this, summary.Path);
}

void frmResOutAnt::closeDown()
{
    // Both done and the destructor come here; the flag makes the second call do nothing.
    if (closed_)
        return;
    closed_ = true;
    StoreWindowPosition(*this, kSection);
    owned_.DeleteAll();
}

// accept and reject both pass through here. The position is stored before the base class hides the
// window.
void frmResOutAnt::done(int r)
{
    closeDown();
    QDialog::done(r);
}

} // namespace kelpo
