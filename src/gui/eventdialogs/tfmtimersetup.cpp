/*
 * Collects a timer duration as three text fields for minutes, seconds and hundredths, and converts
 * them with timerSetting only when "Да" is pressed. On success the result is kept in m_setting and
 * the dialog is accepted. If the conversion throws, the error text goes into the refusal label
 * under the fields, and the dialog stays open so the user can correct the input.
 */
#include "tfmtimersetup.h"

#include "gui/common/qtbridge.h"
#include "gui/dialogs/dialogbuttons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TfmTimerSetup::TfmTimerSetup(QWidget *parent)
    : QDialog(parent)
    , m_minutes(new QLineEdit("0"))
    , m_seconds(new QLineEdit("0"))
    , m_hundredths(new QLineEdit("0"))
    , m_refusal(refusalLabel())
{
    setWindowTitle("Настройка таймера");
    setObjectName("TfmTimerSetup");
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox("Введите значение времени");
    auto *form = new QFormLayout(group);
    m_minutes->setObjectName("minutes");
    form->addRow("минут", m_minutes);
    m_seconds->setObjectName("seconds");
    form->addRow("секунд", m_seconds);
    m_hundredths->setObjectName("hundredths");
    form->addRow("сотых", m_hundredths);
    layout->addWidget(group);
    // Stretch factor 1 lets the refusal label take any spare height below the fields.
    layout->addWidget(m_refusal, 1);
    QPushButton *yes = nullptr;
    // yes is handed in to be set to the row's confirming button, which is why the connection to
    // confirm follows this call.
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &TfmTimerSetup::confirm);
}

void TfmTimerSetup::confirm()
{
    // Any std::exception from the conversion is shown rather than propagated; m_setting then keeps
    // its previous value, because the assignment never happened.
    try {
        m_setting = timerSetting(m_minutes->text().toStdString(), m_seconds->text().toStdString(),
                                 m_hundredths->text().toStdString());
    } catch (const std::exception &error) {
        m_refusal->setText(errorText(error));
        return;
    }
    accept();
}

} // namespace zor::gui
