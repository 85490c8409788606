// A group of option buttons numbered from 1. Click(n) is raised whenever element n
// becomes selected, by the user or by the program, and only when the selection changes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kelpo {

class OptionGroup : public QObject {
    Q_OBJECT
public:
    // selected: the element selected in the design (0 for none).
    OptionGroup(const QStringList& captions, QWidget* parent, int selected = 0);

    QRadioButton* Element(int n) const; // nullptr outside 1..Count
    int Count() const { return static_cast<int>(buttons_.size()); }
    // Selects element n; false (nothing changes) when there is no such element.
    bool Select(long n);
    // The number of the first selected element; 1 when none is selected.
    int SelectedOptionIndex() const;
    bool IsSelected(int n) const;
    void setEnabled(bool on);
    // Acts as the user's click on element n.
    void ClickElement(int n);

signals:
    void Click(int n);

private:
    std::vector<QRadioButton*> buttons_;
    QButtonGroup* group_;
};

} // namespace kelpo
