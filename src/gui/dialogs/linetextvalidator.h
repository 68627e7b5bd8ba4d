#pragma once

#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;

namespace zor::gui {

// Refuses, as it is typed, what a one-line text of the project or settings file cannot hold: a
// control character, which would split the line, or a character that code page 1251 lacks,
// which would be saved as "?". The refusal, naming the field and the character, is shown in a
// label of the dialog and goes when an edit is accepted.
class LineTextValidator : public QValidator
{
public:
    LineTextValidator(QString caption, QLabel *refusal, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    QString m_caption;
    QLabel *m_refusal;
};

// Gives a field the validator; `caption` names the field in the refusal.
void refuseWhatALineCannotHold(QLineEdit *field, const QString &caption, QLabel *refusal);

} // namespace zor::gui
