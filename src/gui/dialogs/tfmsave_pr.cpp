/*
 * Builds the three-button save question. Each button's result maps onto an Answer value: accept
 * gives Save (1), reject gives Cancel (0), and "Нет" ends the dialog with DontSave, which comes
 * out as 2. exec() therefore returns a value for each answer that differs from the other two.
 */
#include "tfmsave_pr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TfmSave_pr::TfmSave_pr(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Сохранен е проекта");
    auto *question = new QLabel("Сохранить проект?");
    question->setAlignment(Qt::AlignCenter);
    auto *yes = new QPushButton("Да");
    auto *no = new QPushButton("Нет");
    auto *cancel = new QPushButton("Отмена");
    yes->setObjectName("yes");
    no->setObjectName("no");
    cancel->setObjectName("cancel");
    // Enter presses "Да", so saving is the default answer.
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, [this] { done(DontSave); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    setFixedSize(280, 100);
}

} // namespace zor::gui
