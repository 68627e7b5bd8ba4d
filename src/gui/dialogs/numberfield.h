#pragma once

#include <QSpinBox>

#include <optional>

namespace zor::gui {

class ProjectDocument;

// A field of a whole number. It takes typed digits and announces the number once, when the
// typing ends (Enter, Tab, leaving the field); a number beyond the range is brought to its
// nearer end instead of being refused. The arrows and the wheel step it as in any spin box.
class NumberField : public QSpinBox
{
    Q_OBJECT

public:
    NumberField(const QString &name, int minimum, int maximum, QWidget *parent = nullptr);

    // Shows `value` without announcing it, as when the field follows the project.
    void showValue(int value);
    // Whether the text holds typing that is not the field's value yet.
    bool holdsTyping() const;
    // Puts the value's text back over the typing.
    void dropTyping();
    // The gesture of the field's current run of changes in `document`: the steps of the
    // arrows up to the end of an edit make one undo step.
    int gesture(ProjectDocument &document);

    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

private:
    // The number typed in `input`, brought into the range; none when it is no number.
    std::optional<int> typedNumber(const QString &input) const;

    int m_gesture = 0;
};

} // namespace zor::gui
