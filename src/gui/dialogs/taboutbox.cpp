/*
 * Shows the about box: the logo at the top left, beside rich text with the program's version, and
 * an OK button at the right that accepts the dialog.
 */
#include "taboutbox.h"

#include "base/version.h"
#include "gui/common/artwork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("О программе");
    auto *logo = new QLabel;
    logo->setPixmap(logoPicture());
    // The version string arrives as UTF-8 and fills the %1 slot. The <b> and <br> tags depend on
    // the rich-text format that is set just below.
    auto *text = new QLabel(QString("<b>ZOR Studio</b><br>Версия %1<br><br>"
                                    "Конструктор игр для мобильных телефонов<br>"
                                    "(Java ME: MIDP 2.0, CLDC 1.1).<br><br>"
                                    "Фоны, активные объекты, уровни и события<br>"
                                    "собираются в игру одной командой.")
                                .arg(QString::fromUtf8(programVersion())));
    text->setTextFormat(Qt::RichText);
    auto *ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The size is fixed at the size hint, taken once every widget is in its layout, so the box
    // cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace zor::gui
