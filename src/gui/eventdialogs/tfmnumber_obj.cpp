/*
 * Shows a spin box from 1 to highest above a Да/Отмена row, where "Да" accepts. number() reads the
 * box whichever button closed the dialog, so the caller decides from exec() whether to use it.
 */
#include "tfmnumber_obj.h"

#include "gui/dialogs/dialogbuttons.h"
#include "gui/dialogs/numberfield.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TfmNumber_obj::TfmNumber_obj(int highest, QWidget *parent)
    : QDialog(parent)
    , m_number(new NumberField("number", 1, highest))
{
    setWindowTitle("Номер объекта");
    setObjectName("TfmNumber_obj");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Номер объекта"));
    layout->addWidget(m_number);
    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(240);
}

int TfmNumber_obj::number() const
{
    return m_number->value();
}

} // namespace zor::gui
