// One margin chart of the result window: grouped bars of the margins per case in
// the series colours, each bar labelled with its margin (a failing check's in red),
// a line at the limit 1.0, the case titles under the groups, a legend of the checks
// and of the limit, the header above and the footer below.
#pragma once

#include "report/margin_charts.h"

#include <QWidget>

#include <vector>

class QGraphicsSimpleTextItem;
class QLabel;

QT_BEGIN_NAMESPACE
class QBarSeries;
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace kelpo {

class MarginChartPage : public QWidget {
    Q_OBJECT
public:
    MarginChartPage(const MarginChart& data, QWidget* parent = nullptr);

    QChart* chart() const { return chart_; }
    QChartView* view() const { return view_; }
    QLabel* footer() const { return footer_; }
    QLineSeries* limitLine() const { return limit_; }

    // The label of every bar, series by series and case by case; a point without a
    // bar has none.
    struct BarLabel {
        QGraphicsSimpleTextItem* Item = nullptr;
        int Series = 0;
        int Case = 0;
        bool Fails = false;
    };
    const std::vector<BarLabel>& barLabels() const { return labels_; }

private:
    // Puts each label just above its bar's end (below it for a negative margin); one
    // that would stand on the limit line goes into its bar, or above the line.
    void placeBarLabels();

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* footer_ = nullptr;
    QBarSeries* bars_ = nullptr;
    QLineSeries* limit_ = nullptr;
    std::vector<BarLabel> labels_;
    std::vector<double> values_; // the bar height of each label
};

} // namespace kelpo
