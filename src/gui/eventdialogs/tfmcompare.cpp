/*
 * Wraps an ExpressionBuilder that holds the dialog's real state. The spin box and the operator box
 * write into the builder as they change, and the keypad and game-value menu type into its active
 * field. After each change, showFields copies the builder's two fields back into read-only line
 * edits. A mouse press on a field, caught by the event filter, switches which field is active.
 * "Да" asks the builder for a fault against the token scope and shows it instead of closing; with
 * no fault, it takes the builder's result and accepts.
 */
#include "tfmcompare.h"

#include "gui/dialogs/dialogbuttons.h"
#include "gui/dialogs/numberfield.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zor::gui {
namespace {

// Buttons fill rows of six: button n goes to row n/6 and column n%6, so the eighth (n=7) sits at
// row 1, column 1.
constexpr int keypadColumns = 6;

} // namespace

TfmCompare::TfmCompare(BuilderMode mode, const TokenScope &tokens, QWidget *parent)
    : QDialog(parent)
    , m_builder(mode)
    , m_tokens(tokens)
    , m_global(new NumberField("global", ExpressionBuilder::minGlobalNumber,
                               ExpressionBuilder::maxGlobalNumber))
    , m_operator(new QComboBox)
    , m_refusal(refusalLabel())
{
    const BuilderModeInfo &info = builderModeInfo(mode);
    setWindowTitle("Построитель выражений");
    setObjectName("TfmCompare");
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(info.prompt);
    prompt->setObjectName("prompt");
    layout->addWidget(prompt);

    auto *row = new QHBoxLayout;
    m_global->setPrefix("glob ");
    m_global->setVisible(info.showsGlobalNumber);
    // The builder hears each global-number change at once, so confirm never needs to read the spin
    // box.
    connect(m_global, &QSpinBox::valueChanged, this,
            [this](int number) { m_builder.setGlobalNumber(number); });
    row->addWidget(m_global);
    m_field1 = addField(1);
    m_field1->setVisible(info.showsField1);
    row->addWidget(m_field1, 1);
    m_operator->setObjectName("operator");
    for (const BuilderOperator &op : builderOperators())
        m_operator->addItem(op.caption);
    m_operator->setVisible(info.showsOperator);
    connect(m_operator, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box with no current item reports -1, which becomes the builder's noOperator
        // rather than being passed on as an index.
        m_builder.setOperator(index < 0 ? ExpressionBuilder::noOperator : index);
    });
    row->addWidget(m_operator);
    m_field2 = addField(2);
    // With field 1 hidden, field 2 is the only value, so its placeholder drops the number it would
    // otherwise carry.
    if (!info.showsField1)
        m_field2->setPlaceholderText("значение");
    row->addWidget(m_field2, 1);
    layout->addLayout(row);

    layout->addWidget(keypad(tokens));
    layout->addWidget(m_refusal, 1);
    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &TfmCompare::confirm);
    setMinimumWidth(520);
    // The keys type into the first field shown from the start, so a value can be entered
    // without first finding out that the field has to be clicked.
    activate(info.showsField1 ? m_field1 : m_field2);
}

void TfmCompare::fill(const ExpressionBuilder &builder)
{
    // The builder is replaced wholesale. Setting the spin box and combo box afterwards fires their
    // change handlers, which only write the same values back into it.
    m_builder = builder;
    m_global->setValue(builder.globalNumber());
    m_operator->setCurrentIndex(builder.operatorIndex());
    activate(builderModeInfo(builder.mode()).showsField1 ? m_field1 : m_field2);
}

QLineEdit *TfmCompare::addField(int field)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString("field%1").arg(field));
    // Being read-only, the field takes text only through the keypad and menu, which go through the
    // builder; the event filter still lets a click choose the field.
    edit->setReadOnly(true);
    edit->setPlaceholderText(field == 1 ? "значение 1" : "значение 2");
    edit->installEventFilter(this);
    return edit;
}

QWidget *TfmCompare::keypad(const TokenScope &tokens)
{
    auto *pad = new QWidget;
    auto *grid = new QGridLayout(pad);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    // Buttons never take focus, so the focus frame stays on the active field while keys are
    // clicked.
    const auto place = [&](QPushButton *button) {
        button->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(button, index / keypadColumns, index % keypadColumns);
        ++index;
    };
    for (const BuilderKey &key : builderKeys()) {
        auto *button = new QPushButton(key.caption);
        button->setObjectName(QString("key ") + key.caption);
        const std::string text = key.text;
        connect(button, &QPushButton::clicked, this, [this, text] { type(text); });
        place(button);
    }
    // The two editing keys call a builder member through a pointer, so edit() needs no branch for
    // each key.
    const std::pair<const char *, void (ExpressionBuilder::*)()> edits[] = {
        {"удалить", &ExpressionBuilder::deleteLast}, {"очистить", &ExpressionBuilder::clearField}};
    for (const auto &[caption, action] : edits) {
        auto *button = new QPushButton(caption);
        button->setObjectName(caption);
        const auto change = action; // clang-tidy 14 cannot parse a captured structured binding
        connect(button, &QPushButton::clicked, this, [this, change] { edit(change); });
        place(button);
    }
    // The game's values, typed as the condition chooser shows them.
    auto *values = new QPushButton("объект");
    values->setObjectName("объект");
    values->setToolTip("Значения игры: время, размеры экрана, уровень, координаты объектов");
    auto *menu = new QMenu(values);
    menu->setObjectName("tokens");
    // Each token group gets one submenu, made for the group's first token and reused for the rest;
    // a token with no group goes straight into the top menu.
    std::map<std::string, QMenu *> groups;
    for (const BuilderToken &token : builderTokens(tokens)) {
        QMenu *into = menu;
        if (!token.group.empty()) {
            QMenu *&group = groups[token.group];
            if (!group)
                group = menu->addMenu(QString::fromStdString(token.group));
            into = group;
        }
        const std::string text = token.text;
        // The menu shows the token trimmed but types the text untrimmed, keeping any spaces around
        // it.
        into->addAction(QString::fromStdString(text).trimmed(), this, [this, text] { type(text); });
    }
    values->setMenu(menu);
    place(values);
    return pad;
}

bool TfmCompare::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on the two fields switch the active field, and the event is passed on
    // afterwards, so the line edit still handles it.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_field1 || watched == m_field2))
        activate(static_cast<QLineEdit *>(watched));
    return QDialog::eventFilter(watched, event);
}

void TfmCompare::activate(QLineEdit *field)
{
    // Any field other than field 1 counts as field 2.
    m_builder.activateField(field == m_field1 ? 1 : 2);
    // The focus frame shows which field the keys type into.
    field->setFocus();
    showFields();
}

void TfmCompare::type(const std::string &text)
{
    m_builder.type(text);
    showFields();
}

void TfmCompare::edit(void (ExpressionBuilder::*change)())
{
    (m_builder.*change)();
    showFields();
}

void TfmCompare::showFields()
{
    m_field1->setText(QString::fromStdString(m_builder.field(1)));
    m_field2->setText(QString::fromStdString(m_builder.field(2)));
    // Every change clears the last refusal, since it may no longer apply.
    m_refusal->clear();
}

void TfmCompare::confirm()
{
    // An empty, untranslatable or unsound expression would leave the game uncompilable, and a
    // value beyond what exists would stop it while it runs, so it is refused and the dialog
    // stays open for the user to mend it.
    const std::string fault = m_builder.fault(m_tokens);
    if (!fault.empty()) {
        m_refusal->setText(QString::fromStdString(fault));
        return;
    }
    // The result is stored for result() before accept() closes the dialog.
    m_result = m_builder.confirm();
    accept();
}

} // namespace zor::gui
