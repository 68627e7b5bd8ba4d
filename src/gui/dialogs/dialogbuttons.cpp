/*
 * Builds the button row and the refusal label that the small dialogs share. yesCancelRow hands
 * "Да" back through its reference argument so that the caller can connect its own slot. That slot
 * runs after the slot connected here, because both hang on the same signal and this one is
 * connected first.
 */
#include "dialogbuttons.h"

#include "numberfield.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zor::gui {

QHBoxLayout *yesCancelRow(QDialog *dialog, QPushButton *&yes)
{
    yes = new QPushButton("Да");
    yes->setObjectName("yes");
    yes->setDefault(true);
    // A number still being typed counts, also where the button took no focus from its field.
    QObject::connect(yes, &QPushButton::clicked, dialog, [dialog] {
        // Committing each number field here lets a number that is still being typed reach value()
        // before the dialog's own slot reads it.
        for (NumberField *field : dialog->findChildren<NumberField *>())
            field->interpretText();
    });
    auto *cancel = new QPushButton("Отмена");
    cancel->setObjectName("cancel");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(cancel);
    return row;
}

QLabel *refusalLabel()
{
    auto *label = new QLabel;
    label->setObjectName("refusal");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Refusals show in red text.
    label->setStyleSheet("color: #c00000;");
    return label;
}

} // namespace zor::gui
