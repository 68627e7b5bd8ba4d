/*
 * Builds the indicator dialog from a starting Indicator, with one widget per field. It has three
 * colour buttons, spin boxes for the size, maximum and position, and a value list drawn from
 * primitiveValues for the active objects. Nothing is gathered while the dialog is open;
 * indicator() reads every widget back into a fresh Indicator once "OK" has accepted it.
 */
#include "tfmindicatorsetup.h"

#include "colourbutton.h"
#include "gui/dialogs/dialogbuttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zor::gui {
namespace {

QSpinBox *numberBox(const QString &name, int lowest, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // Every box tops out at 9999 and only its lowest value differs: 3 for length and height, 1 for
    // the maximum, and -9999 for the position. The range is set before the value, so a start value
    // is held to this range rather than to the spin box's default 0..99.
    box->setRange(lowest, 9999);
    box->setValue(value);
    return box;
}

ColourButton *colourButton(const QString &name, std::uint32_t colour)
{
    auto *button = new ColourButton;
    button->setObjectName(name);
    button->setColour(colour);
    return button;
}

} // namespace

TfmIndicatorSetup::TfmIndicatorSetup(int activeCount, const Indicator &start, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Индикатор");
    setObjectName("TfmIndicatorSetup");
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_frame = colourButton("frame", start.frameColour);
    form->addRow("Цвет рамки:", m_frame);
    m_back = colourButton("back", start.backColour);
    form->addRow("Цвет фона:", m_back);
    m_main = colourButton("main", start.mainColour);
    form->addRow("Основной цвет:", m_main);
    m_length = numberBox("length", 3, start.length);
    form->addRow("Длина:", m_length);
    m_height = numberBox("height", 3, start.height);
    form->addRow("Высота:", m_height);
    m_value = new QComboBox;
    m_value->setObjectName("value");
    for (const PrimitiveValue &value : primitiveValues(activeCount))
        m_value->addItem(QString::fromStdString(value.text));
    // setCurrentText selects only a text the list holds, so a start value the list lacks leaves
    // the first entry chosen.
    m_value->setCurrentText(QString::fromStdString(start.value));
    form->addRow("Значение:", m_value);
    m_maximum = numberBox("maximum", 1, start.maximum);
    form->addRow("Полный при:", m_maximum);
    layout->addLayout(form);
    // From the drawing origin: the screen's corner unless the event set another.
    auto *position = new QGroupBox("Позиция");
    auto *at = new QFormLayout(position);
    m_x = numberBox("x", -9999, start.x);
    at->addRow("X:", m_x);
    m_y = numberBox("y", -9999, start.y);
    at->addRow("Y:", m_y);
    layout->addWidget(position);
    QPushButton *ok = nullptr;
    layout->addLayout(yesCancelRow(this, ok));
    // The shared row's confirm button is relabelled "OK" for this dialog.
    ok->setText("OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

Indicator TfmIndicatorSetup::indicator() const
{
    Indicator indicator;
    indicator.frameColour = m_frame->colour();
    indicator.backColour = m_back->colour();
    indicator.mainColour = m_main->colour();
    indicator.length = m_length->value();
    indicator.height = m_height->value();
    indicator.x = m_x->value();
    indicator.y = m_y->value();
    indicator.value = m_value->currentText().toStdString();
    indicator.maximum = m_maximum->value();
    return indicator;
}

} // namespace zor::gui
