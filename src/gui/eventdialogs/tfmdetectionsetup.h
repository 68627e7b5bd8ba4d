#pragma once

#include <QDialog>

class QSpinBox;

namespace zor::gui {

// The radii within which an object notices another, and which object it watches.
class TfmDetectionSetup : public QDialog
{
public:
    // The objects 1..highestObject exist.
    explicit TfmDetectionSetup(int highestObject, QWidget *parent = nullptr);

    int minimum() const;
    int maximum() const;
    int object() const;
    // Shows the values an item was made with, to be changed.
    void fill(int minimum, int maximum, int object);

private:
    QSpinBox *m_minimum = nullptr;
    QSpinBox *m_maximum = nullptr;
    QSpinBox *m_object = nullptr;
};

} // namespace zor::gui
