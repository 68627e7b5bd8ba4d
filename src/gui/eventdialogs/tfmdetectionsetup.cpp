#include "tfmdetectionsetup.h"

#include "gui/dialogs/dialogbuttons.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zor::gui {
namespace {

constexpr int largestRadius = 99999;

} // namespace

TfmDetectionSetup::TfmDetectionSetup(int highestObject, QWidget *parent)
    : QDialog(parent)
    , m_minimum(new QSpinBox)
    , m_maximum(new QSpinBox)
    , m_object(new QSpinBox)
{
    setWindowTitle("Настройка параметров обнаружения");
    setObjectName("TfmDetectionSetup");
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_minimum->setObjectName("min");
    m_minimum->setRange(0, largestRadius);
    form->addRow("радиус обнаружения мин.", m_minimum);
    m_maximum->setObjectName("max");
    m_maximum->setRange(0, largestRadius);
    form->addRow("радиус обнаружения макс.", m_maximum);
    m_object->setObjectName("object");
    m_object->setRange(1, highestObject);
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

} // namespace zor::gui
