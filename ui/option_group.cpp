/*
 * Numbers radio buttons from 1 by using that number as their id in a QButtonGroup. Select and
 * ClickElement both act on the button itself, so either way a change reaches listeners through the
 * group's idToggled signal, passed on as Click.
 */
#include "ui/option_group.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kelpo {

OptionGroup::OptionGroup(const QStringList& captions, QWidget* parent, int selected)
    : QObject(parent), group_(new QButtonGroup(this))
{
    int n = 1;
    for (const QString& c : captions) {
        auto* b = new QRadioButton(c, parent);
        group_->addButton(b, n);
        buttons_.push_back(b);
        if (n == selected)
            b->setChecked(true);
        ++n;
    }
    // Connected after the loop, so the initial selection raises no Click. A change toggles two
    // buttons, one off and one on; only the one switched on is reported.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit Click(id);
    });
}

QRadioButton* OptionGroup::Element(int n) const
{
    if (n < 1 || n > Count())
        return nullptr;
    return buttons_[static_cast<size_t>(n - 1)];
}

// The range is checked on the long, before the cast to int could cut it.
bool OptionGroup::Select(long n)
{
    if (n < 1 || n > Count())
        return false;
    Element(static_cast<int>(n))->setChecked(true);
    return true;
}

int OptionGroup::SelectedOptionIndex() const
{
    for (int i = 1; i <= Count(); ++i)
        if (Element(i)->isChecked())
            return i;
    return 1;
}

bool OptionGroup::IsSelected(int n) const
{
    auto* b = Element(n);
    return b && b->isChecked();
}

void OptionGroup::setEnabled(bool on)
{
    for (auto* b : buttons_)
        b->setEnabled(on);
}

void OptionGroup::ClickElement(int n)
{
    if (auto* b = Element(n))
        b->click();
}

} // namespace kelpo
