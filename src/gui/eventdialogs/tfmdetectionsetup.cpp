/*
 * Shows three spin boxes in a form above a Да/Отмена row: the minimum and maximum radius, each
 * from 0 to 99999, and the watched object, from 1 to highestObject. "Да" accepts the dialog, and
 * the getters read the boxes straight back. fill sets all three boxes to the values an item was
 * made with, and a spin box holds any value outside its range at the nearest bound.
 */
#include "tfmdetectionsetup.h"

#include "gui/dialogs/dialogbuttons.h"
#include "gui/dialogs/numberfield.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {
namespace {

constexpr int largestRadius = 99999;

} // namespace

TfmDetectionSetup::TfmDetectionSetup(int highestObject, QWidget *parent)
    : QDialog(parent)
    , m_minimum(new NumberField("min", 0, largestRadius))
    , m_maximum(new NumberField("max", 0, largestRadius))
    , m_object(new NumberField("object", 1, highestObject))
{
    setWindowTitle("Настройка параметров обнаружения");
    setObjectName("TfmDetectionSetup");
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow("радиус обнаружения мин.", m_minimum);
    form->addRow("радиус обнаружения макс.", m_maximum);
    form->addRow("номер объекта", m_object);
    layout->addLayout(form);
    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
}

int TfmDetectionSetup::minimum() const
{
    return m_minimum->value();
}

int TfmDetectionSetup::maximum() const
{
    return m_maximum->value();
}

int TfmDetectionSetup::object() const
{
    return m_object->value();
}

void TfmDetectionSetup::fill(int minimum, int maximum, int object)
{
    m_minimum->setValue(minimum);
    m_maximum->setValue(maximum);
    m_object->setValue(object);
}

} // namespace zor::gui
