#pragma once

#include <QDialog>

class QSpinBox;

namespace zor::gui {

// The number of the object a condition looks at ("Номер объекта"): "Да" confirms the number,
// "Отмена" leaves the one confirmed before.
class TfmNumber_obj : public QDialog
{
public:
    // The numbers 1..highest name the objects that exist.
    explicit TfmNumber_obj(int highest, QWidget *parent = nullptr);

    int number() const;

private:
    QSpinBox *m_number = nullptr;
};

} // namespace zor::gui
