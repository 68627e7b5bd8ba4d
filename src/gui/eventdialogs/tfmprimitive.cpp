/*
 * Lets the user choose a drawing kind with radio buttons and fill in its parameters on one of
 * three stacked pages. There is an empty page for no kind, a shape page of labelled number boxes
 * and a colour, and a text page with the text, an optional value, a position, a colour and the
 * text lists. chooseKind keeps m_primitive.kind and the visible page in step, and fill loads an
 * existing Primitive through it. confirm refuses a missing kind or, for text, any unchosen list.
 * It then copies both pages' widgets into m_primitive, whatever the kind, and accepts.
 */
#include "tfmprimitive.h"

#include "base/messages.h"
#include "colourbutton.h"
#include "gui/dialogs/dialogbuttons.h"
#include "gui/dialogs/numberfield.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

// The fields take any number a statement can hold; the bounds only keep the boxes narrow.
QSpinBox *numberBox(const QString &name)
{
    return new NumberField(name, -99999, 99999);
}

} // namespace

TfmPrimitive::TfmPrimitive(int activeCount, QWidget *parent)
    : QDialog(parent)
    , m_kinds(new QButtonGroup(this))
    , m_refusal(refusalLabel())
{
    setWindowTitle("Рисование примитива");
    setObjectName("TfmPrimitive");
    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    auto *kinds = new QVBoxLayout;
    kinds->addWidget(new QLabel("Нарисовать:"));
    for (const PrimitiveKindInfo &info : primitiveKinds()) {
        auto *button = new QRadioButton(info.caption);
        button->setObjectName(info.method);
        // Each button's id is its kind's number, so idClicked hands the kind back to chooseKind
        // through a cast.
        m_kinds->addButton(button, int(info.kind));
        kinds->addWidget(button);
    }
    kinds->addStretch();
    body->addLayout(kinds);

    m_pages = new QStackedWidget;
    // Page 0 is a blank widget shown while no kind is chosen; chooseKind's index 0 depends on it
    // being added first.
    m_pages->addWidget(new QWidget);
    m_shape = shapeGroup();
    m_pages->addWidget(m_shape);
    m_text = textGroup(activeCount);
    m_pages->addWidget(m_text);
    body->addWidget(m_pages, 1);
    layout->addLayout(body);
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int id) { chooseKind(PrimitiveKind(id)); });

    layout->addWidget(m_refusal);
    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    // The cancel button is found by its object name "cancel", as yesCancelRow names it, and
    // relabelled "Нет".
    findChild<QPushButton *>("cancel")->setText("Нет");
    connect(yes, &QPushButton::clicked, this, &TfmPrimitive::confirm);
}

QGroupBox *TfmPrimitive::shapeGroup()
{
    auto *group = new QGroupBox("Введите параметры");
    group->setObjectName("shape");
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < primitiveParameters; ++i) {
        const size_t at = size_t(i);
        m_labels[at] = new QLabel;
        m_parameters[at] = numberBox(QString("p%1").arg(i + 1));
        // Parameters go two to a row pair, with the label on an even row and the box below it; for
        // example, i=3 puts its label at row 2 and its box at row 3, both in column 1.
        const int row = (i / 2) * 2;
        grid->addWidget(m_labels[at], row, i % 2);
        grid->addWidget(m_parameters[at], row + 1, i % 2);
    }
    m_shapeColour = new ColourButton;
    m_shapeColour->setObjectName("shapeColour");
    grid->addWidget(m_shapeColour, 6, 0);
    grid->setRowStretch(7, 1);
    return group;
}

QGroupBox *TfmPrimitive::textGroup(int activeCount)
{
    auto *group = new QGroupBox("Введите параметры");
    group->setObjectName("text");
    auto *form = new QFormLayout(group);
    m_textEdit = new QLineEdit;
    m_textEdit->setObjectName("textEdit");
    form->addRow("Текст", m_textEdit);
    // A value shown after the text, such as a counter: «Монеты: » + glob1.
    m_value = new QComboBox;
    m_value->setObjectName("value");
    // Index 0, "нет", stands for no value: confirm stores an empty value for it, and fill falls
    // back to it when a value is not found (max(-1, 0) = 0).
    m_value->addItem("нет");
    for (const PrimitiveValue &value : primitiveValues(activeCount))
        m_value->addItem(QString::fromStdString(value.text));
    form->addRow("и значение", m_value);
    m_x = numberBox("x");
    form->addRow("координата Х", m_x);
    m_y = numberBox("y");
    form->addRow("координата Y", m_y);
    m_textColour = new ColourButton;
    m_textColour->setObjectName("textColour");
    form->addRow("цвет", m_textColour);
    for (size_t list = 0; list < primitiveTextListCount; ++list) {
        const PrimitiveListInfo &info = primitiveListInfo(PrimitiveTextList(list));
        auto *box = new QComboBox;
        box->setObjectName(info.placeholder);
        box->setPlaceholderText(info.placeholder);
        // The list names what it chooses in the colour of a value, not greyed as if disabled.
        QPalette colours = box->palette();
        colours.setColor(QPalette::PlaceholderText, colours.color(QPalette::Text));
        box->setPalette(colours);
        // Each item shows its word with the option in parentheses and keeps the bare option as its
        // data, which confirm stores and fill searches for.
        for (size_t option = 0; option < info.options.size(); ++option)
            box->addItem(QString("%1 (%2)").arg(info.words[option], info.options[option]),
                         info.options[option]);
        // No item is chosen at first, so the placeholder shows and confirm can demand a choice.
        box->setCurrentIndex(-1);
        // A refusal that asked for this list is answered by the choice.
        connect(box, &QComboBox::currentIndexChanged, m_refusal, &QLabel::clear);
        m_lists[list] = box;
        form->addRow(box);
    }
    return group;
}

void TfmPrimitive::chooseKind(PrimitiveKind kind)
{
    m_primitive.kind = kind;
    // Checking the button here keeps the radio buttons in step when the kind comes from fill
    // rather than a click, provided the kind has a button.
    if (QAbstractButton *button = m_kinds->button(int(kind)))
        button->setChecked(true);
    if (kind == PrimitiveKind::None) {
        m_pages->setCurrentIndex(0);
    } else if (kind == PrimitiveKind::DrawString) {
        m_pages->setCurrentWidget(m_text);
    } else {
        const PrimitiveKindInfo &info = primitiveKindInfo(kind);
        for (size_t i = 0; i < m_labels.size(); ++i) {
            // An empty label marks a parameter the kind does not use, and its label and box are
            // hidden, though confirm still reads its value.
            const bool used = info.labels[i][0] != '\0';
            m_labels[i]->setText(info.labels[i]);
            m_labels[i]->setVisible(used);
            m_parameters[i]->setVisible(used);
        }
        m_pages->setCurrentWidget(m_shape);
    }
    m_refusal->clear();
}

void TfmPrimitive::fill(const Primitive &primitive)
{
    chooseKind(primitive.kind);
    for (size_t i = 0; i < m_parameters.size(); ++i)
        m_parameters[i]->setValue(primitive.parameters[i]);
    m_shapeColour->setColour(primitive.shapeColour);
    m_textEdit->setText(QString::fromStdString(primitive.text));
    const int value = m_value->findText(QString::fromStdString(primitive.value));
    m_value->setCurrentIndex(std::max(value, 0));
    m_x->setValue(primitive.x);
    m_y->setValue(primitive.y);
    m_textColour->setColour(primitive.textColour);
    for (size_t list = 0; list < primitiveTextListCount; ++list)
        m_lists[list]->setCurrentIndex(
            m_lists[list]->findData(QString::fromStdString(primitive.listTexts[list])));
}

void TfmPrimitive::confirm()
{
    // Without a kind, or with a list left at its placeholder, the statement would not compile.
    if (m_primitive.kind == PrimitiveKind::None) {
        m_refusal->setText(QString::fromStdString(message(Msg::NoDrawingKind)));
        return;
    }
    if (m_primitive.kind == PrimitiveKind::DrawString) {
        // Lists are checked in order, so the refusal names the first unchosen one, and the lists
        // are read only for the text kind.
        for (size_t list = 0; list < primitiveTextListCount; ++list) {
            if (m_lists[list]->currentIndex() < 0) {
                m_refusal->setText(QString::fromStdString(message(
                    Msg::ChooseTextList, primitiveListInfo(PrimitiveTextList(list)).placeholder)));
                return;
            }
            m_primitive.listTexts[list] = m_lists[list]->currentData().toString().toStdString();
        }
    }
    for (size_t i = 0; i < m_parameters.size(); ++i)
        m_primitive.parameters[i] = m_parameters[i]->value();
    m_primitive.shapeColour = m_shapeColour->colour();
    m_primitive.text = m_textEdit->text().toStdString();
    // Index 0, "нет", becomes an empty value.
    m_primitive.value = m_value->currentIndex() > 0 ? m_value->currentText().toStdString() : "";
    m_primitive.x = m_x->value();
    m_primitive.y = m_y->value();
    m_primitive.textColour = m_textColour->colour();
    accept();
}

} // namespace zor::gui
