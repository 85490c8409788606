/*
 * Builds a framed row of an optional caption and a frameless line edit, so both look like one
 * control. The validator limits what the user types, typeText applies the same rule to text from
 * code, and setText goes round it.
 */
#include "ui/text_field.h"

#include "ui/cp932_validator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kelpo {

TextField::TextField(const QString& caption, int maxBytes, QWidget* parent)
    : QFrame(parent), maxBytes_(maxBytes)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
    if (!caption.isEmpty()) {
        label_ = new QLabel(caption, this);
        label_->setContentsMargins(4, 0, 6, 0);
        // A label paints no background by itself; with this on it fills with its Window colour,
        // set below to the button colour.
        label_->setAutoFillBackground(true);
        QPalette pal = label_->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        label_->setPalette(pal);
        lay->addWidget(label_);
    }
    edit_ = new QLineEdit(this);
    edit_->setFrame(false);
    edit_->setValidator(new Cp932Validator(maxBytes, true, edit_));
    lay->addWidget(edit_, 1);
    setFocusProxy(edit_);
}

void TextField::setCaptionWidth(int pixels)
{
    // There is no label when the caption was empty.
    if (label_)
        label_->setFixedWidth(pixels);
}

QString TextField::text() const { return edit_->text(); }

void TextField::setText(const QString& text) { edit_->setText(text); }

bool TextField::typeText(const QString& text)
{
    // Checked first, so a refused text leaves the old one standing. Limit and flag must match the
    // constructor's validator.
    if (!Cp932Validator::Acceptable(text, maxBytes_, true))
        return false;
    edit_->setText(text);
    return true;
}

} // namespace kelpo
