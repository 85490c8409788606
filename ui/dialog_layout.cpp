/*
 * Builds plain widgets for the dialogs to place; the parent given owns the heading or the table
 * frame, and the frame's grid takes over the cells.
 */
#include "ui/dialog_layout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace kelpo {

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QFrame* RuledTable(const QString& corner, const QStringList& columnHeadings, const QStringList& rowHeadings,
                   const std::vector<std::vector<QWidget*>>& cells, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    auto* g = new QGridLayout(frame);
    g->setSpacing(1);
    g->setContentsMargins(1, 1, 1, 1);
    // Each heading draws its own box; with the grid's spacing of 1 the boxes read as ruled lines.
    auto cellLabel = [frame](const QString& t) {
        auto* l = new QLabel(t, frame);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setMargin(3);
        return l;
    };
    g->addWidget(cellLabel(corner), 0, 0);
    for (int c = 0; c < columnHeadings.size(); ++c)
        g->addWidget(cellLabel(columnHeadings[c]), 0, c + 1);
    for (int r = 0; r < rowHeadings.size(); ++r) {
        g->addWidget(cellLabel(rowHeadings[r]), r + 1, 0);
        // Headings take row 0 and column 0, so cells[0][1] lands at grid row 1, column 2. A row
        // heading without a matching cell row stands alone, and cell rows beyond the headings are
        // not placed.
        if (static_cast<size_t>(r) < cells.size())
            for (size_t c = 0; c < cells[static_cast<size_t>(r)].size(); ++c)
                g->addWidget(cells[static_cast<size_t>(r)][c], r + 1, static_cast<int>(c) + 1);
    }
    return frame;
}

} // namespace kelpo
