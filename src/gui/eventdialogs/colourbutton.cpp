/*
 * Keeps a colour as a 0x00BBGGRR number and shows it as a small swatch icon on the button.
 * Clicking opens the standard colour dialog, seeded with the current colour, and only a valid
 * choice replaces it.
 */
#include "colourbutton.h"

#include "gui/common/qtbridge.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace zor::gui {

ColourButton::ColourButton(QWidget *parent)
    : QPushButton("Цвет...", parent)
{
    setColour(0);
    connect(this, &QPushButton::clicked, this, &ColourButton::choose);
}

void ColourButton::setColour(std::uint32_t colour)
{
    m_colour = colour;
    QPixmap swatch(24, 14);
    swatch.fill(toQColor(colour));
    QPainter painter(&swatch);
    painter.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel on the right and bottom so the grey outline's far edges
    // fall inside the 24x14 pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(swatch);
    setIconSize(swatch.size());
}

void ColourButton::choose()
{
    const QColor chosen = QColorDialog::getColor(toQColor(m_colour), this);
    if (chosen.isValid())
        setColour(fromQColor(chosen));
}

} // namespace zor::gui
