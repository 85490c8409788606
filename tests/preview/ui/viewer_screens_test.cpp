// The viewer on the sample report in its view modes, grabbed as images into the build
// folder (preview-pages/) to be looked at; each view must show the pages' ink.
#include "preview/ui/frm_preview.h"
#include "preview/ui/frm_inp_word_option.h"

#include "fixture_report.h"
#include "pui_test_util.h"
#include "model/qt/ui_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace preview {
namespace {

TEST(ViewerScreens, EveryViewModeShowsThePages)
{
    kelpo::ScopedScriptedUi ui;
    test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    frmPreview w;
    w.setPreviewIniPath(fixture.folder() + "/Preview.ini");
    w.setPrintFileFolder(fixture.folder());
    w.setProgramFolder(fixture.folder());
    w.setUsrPreviewFile(QString::fromStdString(fixture.printFile()));
    w.Form_Load();
    w.resize(1200, 800);
    QApplication::processEvents();
    ASSERT_EQ(w.VSPrinter1->pageCount(), 3);

    const QString out = QStringLiteral(KELPO_BINARY_DIR "/preview-pages");
    QDir().mkpath(out);
    const struct {
        int entry;
        const char* name;
        int minPagesInk; // pixels of ink the view must show at least
    } views[] = {{6, "view-100", 2000}, {0, "view-whole", 300}, {2, "view-two", 300}, {3, "view-thumbs", 100}};
    for (const auto& v : views) {
        w.zoomBox->setCurrentIndex(v.entry);
        w.zoomBoxChosen(v.entry);
        QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        EXPECT_TRUE(shot.save(out + QLatin1Char('/') + QLatin1String(v.name) + QStringLiteral(".png")));
        const QImage view = w.VSPrinter1->viewport()->grab().toImage();
        // Ink on the white paper: dark pixels that are not the grey desk around it.
        int ink = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                if (qGray(view.pixel(x, y)) < 100)
                    ++ink;
        EXPECT_GT(ink, v.minPagesInk) << v.name;
    }
    // The two-page view shows the second page beside the first: ink on the right half.
    w.zoomBoxChosen(2);
    QApplication::processEvents();
    const QImage two = w.VSPrinter1->viewport()->grab().toImage();
    EXPECT_GT(test::InkIn(two, QRect(two.width() / 2, 0, two.width() / 2, two.height())), 50);
    // Going to page 3 in the whole-page view shows the landscape page.
    w.zoomBoxChosen(0);
    w.toolClick("ID_Bottom");
    QApplication::processEvents();
    EXPECT_EQ(w.pageBox->text(), QStringLiteral("3/3"));
    EXPECT_TRUE(w.grab().toImage().save(out + QStringLiteral("/view-landscape.png")));
}

// The Word notice: its text on the left, the buttons on the right from the top.
TEST(ViewerScreens, WordNoticeShowsItsTextWithTheButtonsBesideIt)
{
    frmInpWordOption notice;
    notice.loadForm();
    notice.show();
    QApplication::processEvents();
    const QRect text = notice.Text1->geometry().translated(notice.Text1->parentWidget()->pos());
    EXPECT_GT(notice.btnOk->x(), text.right());
    EXPECT_LT(notice.btnOk->y(), notice.btnCancel->y());
    EXPECT_FALSE(notice.btnHelp->isVisible());
    // Every line of the notice fits without scrolling sideways.
    EXPECT_GE(notice.Text1->viewport()->width(), notice.Text1->document()->idealWidth());
    const QString out = QStringLiteral(KELPO_BINARY_DIR "/preview-pages");
    QDir().mkpath(out);
    const QImage shot = notice.grab().toImage();
    EXPECT_GT(test::InkIn(shot, shot.rect()), 500);
    EXPECT_TRUE(shot.save(out + QStringLiteral("/word-notice.png")));
}

} // namespace
} // namespace preview
