// The help page of every input dialog names each caption the dialog shows, so that a
// field added without its help fails here.
#include "model/qt/help_window.h"
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_keijyo.h"
#include "ui/frm_inp_morido.h"
#include "ui/frm_inp_qa.h"
#include "ui/frm_inp_renban.h"
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/frm_inp_sp_method.h"
#include "ui/frm_inp_tokki.h"
#include "ui/frm_inp_zairyo.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace kelpo {
namespace {

// A caption as compared: without blanks (half and full width) and access-key marks.
QString Bare(QString text)
{
    // Only the mark goes, the letter stays: "ﾍﾙﾌﾟ(&H)" becomes "ﾍﾙﾌﾟ(H)", so a page has to give
    // the access key as well.
    text.remove(QLatin1Char('&'));
    QString out;
    // Line breaks count as blanks too, so a caption wrapped in a label still matches a page that
    // has it on one line.
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// Every text the dialog shows as a caption: labels, frame titles, option buttons, check
// boxes, its own buttons, grid headings and tabs.
QStringList Captions(const InputDialogFrame& d)
{
    QStringList out;
    // The search goes through all levels of child widgets and also finds hidden ones, so captions
    // on tabs that are not in front are included.
    for (const QLabel* l : d.findChildren<QLabel*>())
        out << l->text();
    for (const QGroupBox* g : d.findChildren<QGroupBox*>())
        out << g->title();
    for (const QRadioButton* b : d.findChildren<QRadioButton*>())
        out << b->text();
    for (const QCheckBox* b : d.findChildren<QCheckBox*>())
        out << b->text();
    // These three belong to the common dialog frame and need no mention on the single pages.
    for (const QPushButton* b : d.findChildren<QPushButton*>())
        if (b != d.cmdOK && b != d.cmdCancel && b != d.cmdHelp)
            out << b->text();
    // Qt returns null for a column without a heading item, so every grid must have all its
    // headings set once its dialog is constructed.
    for (const QTableWidget* t : d.findChildren<QTableWidget*>())
        for (int i = 0; i < t->columnCount(); ++i)
            out << t->horizontalHeaderItem(i)->text();
    for (const QTabWidget* t : d.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
    // An empty caption is found in any text. It would check nothing and still count towards the
    // minimum number of captions in the test.
    out.removeAll(QString());
    return out;
}

QString PageText(const QString& topic)
{
    QFile file(HelpPageUrl(topic).toLocalFile());
    // The test goes on if the page cannot be opened. Its text is then empty, and the captions are
    // reported as not found too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QTextDocument page;
    // Passing through a document strips the tags, so a caption matches even where part of it is in
    // bold or in another table cell.
    page.setHtml(QString::fromUtf8(file.readAll()));
    return Bare(page.toPlainText());
}

using HelpCaptions = UiTest;

TEST_F(HelpCaptions, EveryCaptionOfEachInputDialogIsOnItsPage)
{
    // Pairs each topic with a function that makes its dialog. Dialogs are thus built one at a time
    // inside the loop and destroyed before the next. A new input dialog needs its own entry here,
    // or its page goes unchecked.
    struct Case {
        const char* topic;
        std::function<std::unique_ptr<InputDialogFrame>()> make;
    } const cases[] = {
        {"kelpo/inp_jyoken.html", [] { return std::make_unique<frmInpJyoken>(); }},
        {"kelpo/inp_qa.html", [] { return std::make_unique<frmInpQa>(); }},
        {"kelpo/inp_zairyo.html", [] { return std::make_unique<frmInpZairyo>(); }},
        {"kelpo/inp_keijyo.html", [] { return std::make_unique<frmInpKeijyo>(); }},
        {"kelpo/inp_morido.html", [] { return std::make_unique<frmInpMorido>(); }},
        {"kelpo/inp_tokki.html", [] { return std::make_unique<frmInpTokki>(); }},
        {"kelpo/inp_sp_method.html", [] { return std::make_unique<frmInpSpMethod>(); }},
        {"kelpo/inp_sp.html", [] { return std::make_unique<frmInpSp>(); }},
        {"kelpo/inp_sonota.html", [] { return std::make_unique<frmInpSonota>(); }},
        {"kelpo/inp_renban.html", [] { return std::make_unique<frmInpRenban>(); }},
    };
    for (const Case& c : cases) {
        // The dialog is only constructed, not loaded, so captions set later than the constructor
        // are not covered.
        const std::unique_ptr<InputDialogFrame> d = c.make();
        SCOPED_TRACE(d->windowTitle().toStdString());
        const QString page = PageText(QString::fromLatin1(c.topic));
        // The page is about this dialog: it names the dialog's caption.
        EXPECT_TRUE(page.contains(Bare(d->windowTitle())));
        const QStringList captions = Captions(*d);
        // Guards the loop below: if the search for captions found nothing, that loop would pass
        // without checking anything.
        EXPECT_GE(captions.size(), 3);
        for (const QString& caption : captions)
            EXPECT_TRUE(page.contains(Bare(caption))) << "not on the page: " << caption.toStdString();
    }
}

} // namespace
} // namespace kelpo
