// The texts a window shows through Qt, and the names of the code among them: the test
// that no window shows the name of one of its objects (a toolbar titled "tbrMenu").
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <set>

namespace kelpo::test {

namespace shown_texts_detail {

inline void AddActionTexts(QAction* action, QStringList& out, std::set<const QMenu*>& seen)
{
    out << action->text() << action->iconText() << action->toolTip() << action->statusTip() << action->whatsThis();
    if (QMenu* menu = action->menu(); menu && seen.insert(menu).second) {
        out << menu->title();
        for (QAction* a : menu->actions())
            AddActionTexts(a, out, seen);
    }
}

} // namespace shown_texts_detail

// Every text that Qt shows of window and of the widgets within it: the titles of the
// window, its toolbars and frames, its menus and their entries (and the menu that a
// main window offers on a right click), tooltips, status tips and "What's this" texts,
// and the texts of buttons, labels, tabs and table headings.
inline QStringList ShownTexts(QWidget& window)
{
    QStringList out;
    std::set<const QMenu*> seen;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        out << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis();
        for (QAction* a : w->actions())
            shown_texts_detail::AddActionTexts(a, out, seen);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            out << g->title();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i) << t->tabToolTip(i);
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem* item = t->horizontalHeaderItem(i))
                    out << item->text();
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->contextMenuPolicy() == Qt::DefaultContextMenu) {
            const std::unique_ptr<QMenu> popup(m->createPopupMenu());
            if (popup)
                for (QAction* a : popup->actions())
                    shown_texts_detail::AddActionTexts(a, out, seen);
        }
    }
    out.removeAll(QString());
    return out;
}

// The names of the code among the texts window shows: a whole word that is the name of
// an object of the window or of its class, or that is written as only code names are:
// starting in lower case with a capital inside (tbrMenu), joined by an underscore
// (ID_Print), or a capitalised word with a number at its end (Frame1). Words of paths
// are passed over.
inline QStringList InternalNamesShown(QWidget& window)
{
    std::set<QString> names;
    QList<QObject*> objects = window.findChildren<QObject*>();
    objects.prepend(&window);
    for (const QObject* o : objects) {
        if (o->objectName().size() >= 3)
            names.insert(o->objectName());
        QString cls = QString::fromLatin1(o->metaObject()->className());
        names.insert(cls.mid(cls.lastIndexOf(QLatin1Char(':')) + 1));
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    static const QRegularExpression codeLike(
        QStringLiteral("^([a-z]+[A-Z][A-Za-z0-9]*|[A-Za-z0-9]+_[A-Za-z0-9_]*|[A-Z][A-Za-z]{2,}[0-9]+)$"));
    QStringList found;
    for (const QString& text : ShownTexts(window)) {
        for (const QString& part : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (part.contains(QLatin1Char('/')))
                continue;
            for (auto it = word.globalMatch(part); it.hasNext();) {
                const QString w = it.next().captured();
                if (names.count(w) != 0 || codeLike.match(w).hasMatch())
                    found << text;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace kelpo::test
