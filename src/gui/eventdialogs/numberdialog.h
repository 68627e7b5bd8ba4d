#pragma once

#include <QDialog>

class QSpinBox;

namespace zor::gui {

// The small dialog that asks for one number 1..highest with a spin box; "Да" confirms it.
class NumberDialog : public QDialog
{
public:
    enum class Purpose
    {
        // The object a condition looks at ("Номер объекта"): "Отмена" leaves the number
        // confirmed before.
        ConditionObject,
        // The number an action aims at: the object pursued or attacked, or the trajectory to
        // follow. Only "Да" closes it with a number.
        ActionTarget
    };

    // The numbers 1..highest name what exists.
    NumberDialog(Purpose purpose, int highest, QWidget *parent = nullptr);

    int number() const;
    // Shows the number an item was made with, to be changed.
    void setNumber(int number);

private:
    QSpinBox *m_number = nullptr;
};

} // namespace zor::gui
