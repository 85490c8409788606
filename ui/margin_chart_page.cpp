#include "ui/margin_chart_page.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kelpo {

MarginChartPage::MarginChartPage(const MarginChart& data, QWidget* parent) : QWidget(parent)
{
    QFont font = QApplication::font();
    font.setPointSize(9);

    chart_ = new QChart;
    chart_->setTitle(QString::fromStdString(data.Header));
    chart_->setTitleFont(font);
    chart_->setAnimationOptions(QChart::NoAnimation);

    auto* series = new QBarSeries;
    double lowest = 0.0;
    for (const MarginSeries& s : data.Series) {
        auto* set = new QBarSet(QString::fromStdString(s.Label));
        const QColor colour(s.Colour.Red, s.Colour.Green, s.Colour.Blue);
        set->setColor(colour);
        set->setBorderColor(Qt::black);
        for (double v : s.Values) {
            // A hole has no bar.
            const double shown = v == kMarginHole ? 0.0 : v;
            set->append(shown);
            lowest = std::min(lowest, shown);
        }
        series->append(set);
    }
    chart_->addSeries(series);

    auto* x = new QBarCategoryAxis;
    for (const std::string& title : data.CaseTitles)
        x->append(QString::fromStdString(title));
    x->setTitleText(QString());
    x->setLabelsFont(font);
    chart_->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);

    auto* y = new QValueAxis;
    y->setTitleText(QString::fromUtf8(kMarginAxisTitle));
    y->setTitleFont(font);
    y->setLabelsFont(font);
    // Every value is at most the cap; a negative margin (key, stem, toe slab) reaches
    // below 0 and is shown whole.
    const double bottom = std::floor(lowest);
    y->setRange(bottom, kMarginCap);
    y->setTickCount(std::min(static_cast<int>(kMarginCap - bottom), 20) + 1);
    y->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);

    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(font);

    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    footer_ = new QLabel(QString::fromUtf8(kMarginFooter), this);
    footer_->setFont(font);
    footer_->setAlignment(Qt::AlignCenter);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(view_, 1);
    v->addWidget(footer_);
}

} // namespace kelpo
