#include "ui/margin_chart_page.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

// Share of a group's width that its bars take.
constexpr double kBarWidth = 0.8;
// Room above the cap for the labels of the highest bars.
constexpr double kLabelRoom = 0.5;
// The labels lie in front of the bars and the limit line.
constexpr double kLabelZ = 10.0;
// Pixels between a label and its bar's end, or the limit line.
constexpr double kLabelGap = 1.0;

} // namespace

MarginChartPage::MarginChartPage(const MarginChart& data, QWidget* parent) : QWidget(parent)
{
    QFont font = QApplication::font();
    font.setPointSize(9);

    chart_ = new QChart;
    chart_->setTitle(QString::fromStdString(data.Header));
    chart_->setTitleFont(font);
    chart_->setAnimationOptions(QChart::NoAnimation);

    bars_ = new QBarSeries;
    bars_->setBarWidth(kBarWidth);
    QFont labelFont = font;
    labelFont.setPointSize(8);
    QFont failFont = labelFont;
    failFont.setBold(true);
    double lowest = 0.0;
    const int seriesCount = static_cast<int>(data.Series.size());
    for (int s = 0; s < seriesCount; ++s) {
        const MarginSeries& series = data.Series[static_cast<size_t>(s)];
        auto* set = new QBarSet(QString::fromStdString(series.Label));
        const QColor colour(series.Colour.Red, series.Colour.Green, series.Colour.Blue);
        set->setColor(colour);
        set->setBorderColor(Qt::black);
        for (size_t i = 0; i < series.Values.size(); ++i) {
            const double v = series.Values[i];
            // A hole has no bar.
            const double shown = v == kMarginHole ? 0.0 : v;
            set->append(shown);
            lowest = std::min(lowest, shown);
            const std::string& text = i < series.ValueLabels.size() ? series.ValueLabels[i] : std::string();
            if (text.empty())
                continue;
            const bool fails = i < series.Fails.size() && series.Fails[i];
            // On a white ground in front of the limit line, which may run through it.
            auto* ground = new QGraphicsRectItem(chart_);
            ground->setBrush(Qt::white);
            ground->setPen(Qt::NoPen);
            ground->setZValue(kLabelZ);
            auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(text), ground);
            item->setFont(fails ? failFont : labelFont);
            item->setBrush(fails ? QColor(Qt::red) : QColor(Qt::black));
            ground->setRect(item->boundingRect());
            labels_.push_back({item, s, static_cast<int>(i), fails});
            values_.push_back(shown);
        }
        bars_->append(set);
    }
    chart_->addSeries(bars_);

    const auto cases = static_cast<double>(data.CaseTitles.size());
    limit_ = new QLineSeries;
    limit_->setName(QString::fromUtf8(kMarginLimitLabel));
    limit_->setPen(QPen(Qt::red, 1.5, Qt::DashLine));
    limit_->append(-0.5, kMarginLimit);
    limit_->append(cases - 0.5, kMarginLimit);
    chart_->addSeries(limit_);

    auto* x = new QBarCategoryAxis;
    for (const std::string& title : data.CaseTitles)
        x->append(QString::fromStdString(title));
    x->setTitleText(QString());
    x->setLabelsFont(font);
    chart_->addAxis(x, Qt::AlignBottom);
    bars_->attachAxis(x);
    limit_->attachAxis(x);

    auto* y = new QValueAxis;
    y->setTitleText(QString::fromUtf8(kMarginAxisTitle));
    y->setTitleFont(font);
    y->setLabelsFont(font);
    // Every value is at most the cap; a negative margin (key, stem, toe slab) reaches
    // below 0 and is shown whole.
    y->setRange(std::floor(lowest), kMarginCap + kLabelRoom);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0.0);
    y->setTickInterval(std::max(1.0, std::ceil((kMarginCap - std::floor(lowest)) / 20.0)));
    y->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(y, Qt::AlignLeft);
    bars_->attachAxis(y);
    limit_->attachAxis(y);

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

    connect(chart_, &QChart::plotAreaChanged, this, &MarginChartPage::placeBarLabels);
    placeBarLabels();
}

void MarginChartPage::placeBarLabels()
{
    const int seriesCount = bars_->count();
    if (seriesCount == 0)
        return;
    const double step = kBarWidth / seriesCount;
    // The rectangle a bar covers, in the chart's coordinates.
    auto barRect = [&](int series, int c, double value) {
        const double left = c - kBarWidth / 2 + series * step;
        return QRectF(chart_->mapToPosition(QPointF(left, value), bars_),
                      chart_->mapToPosition(QPointF(left + step, 0.0), bars_))
            .normalized();
    };
    std::vector<QRectF> bars;
    bars.reserve(labels_.size());
    for (size_t k = 0; k < labels_.size(); ++k)
        bars.push_back(barRect(labels_[k].Series, labels_[k].Case, values_[k]));
    const double lineY = chart_->mapToPosition(QPointF(0.0, kMarginLimit), limit_).y();
    auto onLine = [lineY](const QRectF& box) {
        return box.top() - kLabelGap < lineY && lineY < box.bottom() + kLabelGap;
    };
    // A label stands clear of the limit line and of every bar but its own.
    auto clear = [&](const QRectF& box, size_t own) {
        if (onLine(box))
            return false;
        for (size_t j = 0; j < bars.size(); ++j)
            if (j != own && bars[j].intersects(box))
                return false;
        return true;
    };
    for (size_t k = 0; k < labels_.size(); ++k) {
        const BarLabel& label = labels_[k];
        const double value = values_[k];
        const QRectF& bar = bars[k];
        const QSizeF size = label.Item->boundingRect().size();
        const double left = bar.center().x() - size.width() / 2;
        // Just past the bar's end: above it, or below it for a negative margin.
        const double end = value >= 0 ? bar.top() : bar.bottom();
        QRectF box(QPointF(left, value >= 0 ? end - size.height() - kLabelGap : end + kLabelGap), size);
        if (onLine(box)) {
            // Into the bar, under its end, when the bar is tall enough; otherwise above
            // the limit line. Both are clear of the line.
            const QRectF inside(QPointF(left, bar.top() + kLabelGap), size);
            const QRectF aboveLine(QPointF(left, lineY - 2 * kLabelGap - size.height()), size);
            const bool fits = value > 0 && bar.height() >= size.height() + 2 * kLabelGap && !onLine(inside);
            if (fits && (clear(inside, k) || !clear(aboveLine, k)))
                box = inside;
            else
                box = aboveLine;
        }
        label.Item->parentItem()->setPos(box.topLeft());
    }
}

} // namespace kelpo
