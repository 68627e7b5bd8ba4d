/*
 * Shows a spin box from 1 to highest with a single "Да" button, made the default so Enter accepts.
 * Closing the window rejects the dialog, and number() reads the box either way.
 */
#include "tfmnumberobject.h"
#include "gui/dialogs/numberfield.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TFmNumberObject::TFmNumberObject(int highest, QWidget *parent)
    : QDialog(parent)
    , m_number(new NumberField("number", 1, highest))
{
    setWindowTitle("Номер");
    setObjectName("TFmNumberObject");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Введите номер объекта"));
    layout->addWidget(m_number);
    auto *yes = new QPushButton("Да");
    yes->setObjectName("yes");
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(yes);
    layout->addLayout(row);
    setFixedWidth(240);
}

int TFmNumberObject::number() const
{
    return m_number->value();
}

} // namespace zor::gui
