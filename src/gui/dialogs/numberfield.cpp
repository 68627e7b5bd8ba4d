/*
 * A spin box that commits a typed number only when editing ends, and clamps a number outside the
 * range instead of refusing it. validate turns text that the base class rejects, but that still
 * holds a number, into Intermediate. fixup then rewrites that text as the text of the clamped
 * value. m_gesture groups one run of changes for undo: gesture asks the document for a new gesture
 * only when m_gesture is 0, and editingFinished sets it back to 0.
 */
#include "numberfield.h"

#include "gui/document/projectdocument.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace zor::gui {

NumberField::NumberField(const QString &name, int minimum, int maximum, QWidget *parent)
    : QSpinBox(parent)
{
    setObjectName(name);
    setRange(minimum, maximum);
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(this, &QSpinBox::editingFinished, this, [this] { m_gesture = 0; });
}

void NumberField::showValue(int value)
{
    const QSignalBlocker quiet(this);
    setValue(value);
}

bool NumberField::holdsTyping() const
{
    // Compares the shown text with the text that the current value would give, prefix and suffix
    // included; any difference is uncommitted typing.
    return lineEdit()->text() != prefix() + textFromValue(value()) + suffix();
}

void NumberField::dropTyping()
{
    showValue(value());
    selectAll();
}

int NumberField::gesture(ProjectDocument &document)
{
    if (m_gesture == 0)
        m_gesture = document.nextGesture();
    return m_gesture;
}

QValidator::State NumberField::validate(QString &input, int &position) const
{
    const QValidator::State state = QSpinBox::validate(input, position);
    return state == QValidator::Invalid && typedNumber(input) ? QValidator::Intermediate : state;
}

void NumberField::fixup(QString &input) const
{
    if (const std::optional<int> number = typedNumber(input))
        input = prefix() + textFromValue(*number) + suffix();
}

std::optional<int> NumberField::typedNumber(const QString &input) const
{
    QStringView digits(input);
    if (digits.startsWith(prefix()))
        digits = digits.sliced(prefix().size());
    if (digits.endsWith(suffix()))
        digits.chop(suffix().size());
    bool number = false;
    const qlonglong typed = digits.trimmed().toLongLong(&number);
    if (!number)
        return std::nullopt;
    // For a range of 1..500, typed 9999 gives 500 and -3 gives 1. Reading the digits as qlonglong
    // keeps a number beyond int from overflowing before the clamp.
    return int(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

} // namespace zor::gui
