// One margin chart of the result window: grouped bars of the margins per case in
// the series colours, the case titles under the groups, a legend of the checks,
// the header above and the footer below.
#pragma once

#include "report/margin_charts.h"

#include <QWidget>

class QLabel;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace kelpo {

class MarginChartPage : public QWidget {
    Q_OBJECT
public:
    MarginChartPage(const MarginChart& data, QWidget* parent = nullptr);

    QChart* chart() const { return chart_; }
    QChartView* view() const { return view_; }
    QLabel* footer() const { return footer_; }

private:
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* footer_ = nullptr;
};

} // namespace kelpo
