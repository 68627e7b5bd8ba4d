#pragma once

#include "events/valuedialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zor::gui {

// The time after which a timer that an action starts finishes: minutes, seconds and
// hundredths, each "0" at the start.
class TfmTimerSetup : public QDialog
{
public:
    explicit TfmTimerSetup(QWidget *parent = nullptr);

    // What "Да" accepted.
    const TimerSetting &setting() const { return m_setting; }
    // Shows the time an item was made with, to be changed.
    void setMilliseconds(int milliseconds);

private:
    // Accepts when every field holds a number; otherwise says which does not.
    void confirm();

    QLineEdit *m_minutes = nullptr;
    QLineEdit *m_seconds = nullptr;
    QLineEdit *m_hundredths = nullptr;
    QLabel *m_refusal = nullptr;
    TimerSetting m_setting;
};

} // namespace zor::gui
