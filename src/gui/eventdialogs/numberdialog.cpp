/*
 * Builds one spin-box dialog that serves two purposes. The condition form gets a Да/Отмена row
 * from yesCancelRow, while the action form gets only a default "Да" button. Each form sets its own
 * window title, object name and label. number() and setNumber() read and set the spin box, which
 * is bounded to 1..highest.
 */
#include "numberdialog.h"

#include "gui/dialogs/dialogbuttons.h"
#include "gui/dialogs/numberfield.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

NumberDialog::NumberDialog(Purpose purpose, int highest, QWidget *parent)
    : QDialog(parent)
    , m_number(new NumberField("number", 1, highest))
{
    const bool condition = purpose == Purpose::ConditionObject;
    setWindowTitle(condition ? "Номер объекта" : "Номер");
    setObjectName(condition ? "TfmNumber_obj" : "TFmNumberObject");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(condition ? "Номер объекта" : "Введите номер объекта"));
    layout->addWidget(m_number);
    // yes is filled in by yesCancelRow in the condition branch and made here in the other branch,
    // before the single connect below.
    QPushButton *yes = nullptr;
    if (condition) {
        layout->addLayout(yesCancelRow(this, yes));
    } else {
        yes = new QPushButton("Да");
        yes->setObjectName("yes");
        yes->setDefault(true);
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(yes);
        layout->addLayout(row);
    }
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(240);
}

int NumberDialog::number() const
{
    return m_number->value();
}

void NumberDialog::setNumber(int number)
{
    m_number->setValue(number);
}

} // namespace zor::gui
