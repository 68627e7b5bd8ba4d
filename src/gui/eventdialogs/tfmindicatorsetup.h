#pragma once

#include "events/primitive.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace zor::gui {

class ColourButton;

// The indicator bar: its colours, size and position, and the value that fills it.
class TfmIndicatorSetup : public QDialog
{
public:
    // The bar may show the values of the active objects 1..activeCount.
    // Starts from `start`: the defaults, or the values an item was made with.
    TfmIndicatorSetup(int activeCount, const Indicator &start, QWidget *parent = nullptr);

    // What "OK" confirmed.
    Indicator indicator() const;

private:
    ColourButton *m_frame = nullptr;
    ColourButton *m_back = nullptr;
    ColourButton *m_main = nullptr;
    QSpinBox *m_length = nullptr;
    QSpinBox *m_height = nullptr;
    QSpinBox *m_x = nullptr;
    QSpinBox *m_y = nullptr;
    QComboBox *m_value = nullptr;
    QSpinBox *m_maximum = nullptr;
};

} // namespace zor::gui
