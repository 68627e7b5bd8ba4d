#pragma once

#include <QDialog>

class QSpinBox;

namespace zor::gui {

// The number an action aims at: the object pursued or attacked, or the trajectory to follow.
// Only "Да" confirms it.
class TFmNumberObject : public QDialog
{
public:
    // The numbers 1..highest name what exists.
    explicit TFmNumberObject(int highest, QWidget *parent = nullptr);

    int number() const;

private:
    QSpinBox *m_number = nullptr;
};

} // namespace zor::gui
