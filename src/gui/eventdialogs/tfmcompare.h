#pragma once

#include "events/expressionbuilder.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zor::gui {

// The expression builder: one or two expressions typed on a keypad and from a menu of the
// game's values, a global number and a comparison operator, as the caller's mode asks.
class TfmCompare : public QDialog
{
public:
    TfmCompare(BuilderMode mode, const TokenScope &tokens, QWidget *parent = nullptr);

    // The texts "Да" handed back; empty until then.
    const BuilderResult &result() const { return m_result; }
    // Shows the builder an item was made with (its mode is the dialog's), to be changed.
    void fill(const ExpressionBuilder &builder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addField(int field);
    QWidget *keypad(const TokenScope &tokens);
    // Makes `field` the one the keys type into.
    void activate(QLineEdit *field);
    void type(const std::string &text);
    void edit(void (ExpressionBuilder::*change)());
    void showFields();
    void confirm();

    ExpressionBuilder m_builder;
    TokenScope m_tokens; // what the tokens may name
    BuilderResult m_result;
    QSpinBox *m_global = nullptr;
    QLineEdit *m_field1 = nullptr;
    QComboBox *m_operator = nullptr;
    QLineEdit *m_field2 = nullptr;
    QLabel *m_refusal = nullptr;
};

} // namespace zor::gui
