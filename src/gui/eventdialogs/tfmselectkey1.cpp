/*
 * Builds a grid of fixed-size buttons, one for each entry of phoneKeys(), each placed at that
 * key's row and column. Clicking a button records a pointer to that key and accepts the dialog.
 */
#include "tfmselectkey1.h"

#include <QGridLayout>
#include <QPushButton>

namespace zor::gui {

TfmSelectKey1::TfmSelectKey1(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Выбор клавиши");
    setObjectName("TfmSelectKey1");
    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    for (const PhoneKey &key : phoneKeys()) {
        auto *button = new QPushButton(key.caption);
        button->setObjectName(QString("key ") + key.displayName);
        button->setFixedSize(44, 30);
        connect(button, &QPushButton::clicked, this, [this, &key] {
            m_key = &key;
            accept();
        });
        grid->addWidget(button, key.row, key.column);
    }
    // Fixes the dialog at the size its grid asks for, so it cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace zor::gui
