#pragma once

#include "events/primitive.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

namespace zor::gui {

class ColourButton;

// The drawing-primitive dialog: a shape or a line of text, its colour and its numbers.
class TfmPrimitive : public QDialog
{
public:
    // A line of text may show the values of the active objects 1..activeCount.
    explicit TfmPrimitive(int activeCount = 0, QWidget *parent = nullptr);

    void chooseKind(PrimitiveKind kind);
    // Shows the primitive an item was made with, to be changed.
    void fill(const Primitive &primitive);
    // What "Да" confirmed; valid once the dialog was accepted.
    const Primitive &primitive() const { return m_primitive; }

private:
    QGroupBox *shapeGroup();
    QGroupBox *textGroup(int activeCount);
    void confirm();

    Primitive m_primitive;
    QButtonGroup *m_kinds = nullptr;
    QStackedWidget *m_pages = nullptr; // nothing, the shape group or the text group
    QGroupBox *m_shape = nullptr;
    std::array<QLabel *, primitiveParameters> m_labels{};
    std::array<QSpinBox *, primitiveParameters> m_parameters{};
    ColourButton *m_shapeColour = nullptr;
    QGroupBox *m_text = nullptr;
    QLineEdit *m_textEdit = nullptr;
    QSpinBox *m_x = nullptr;
    QSpinBox *m_y = nullptr;
    ColourButton *m_textColour = nullptr;
    QComboBox *m_value = nullptr;
    std::array<QComboBox *, primitiveTextListCount> m_lists{};
    QLabel *m_refusal = nullptr;
};

} // namespace zor::gui
