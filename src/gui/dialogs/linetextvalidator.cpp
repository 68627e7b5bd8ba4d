/*
 * Connects the line-text check to Qt's validation. Each edit runs validate, which passes the whole
 * text to lineTextError and then shows its message in the dialog's label or clears the label.
 */
#include "linetextvalidator.h"

#include "model/validation.h"

#include <QLabel>
#include <QLineEdit>

namespace zor::gui {

LineTextValidator::LineTextValidator(QString caption, QLabel *refusal, QObject *parent)
    : QValidator(parent)
    , m_caption(std::move(caption))
    , m_refusal(refusal)
{}

QValidator::State LineTextValidator::validate(QString &input, int &) const
{
    if (const auto error = lineTextError(m_caption.toStdString(), input.toStdString())) {
        m_refusal->setText(QString::fromStdString(*error));
        // With Invalid, the line edit rejects the edit, so the field keeps its last accepted text.
        return Invalid;
    }
    m_refusal->clear();
    return Acceptable;
}

void refuseWhatALineCannotHold(QLineEdit *field, const QString &caption, QLabel *refusal)
{
    field->setValidator(new LineTextValidator(caption, refusal, field));
}

} // namespace zor::gui
