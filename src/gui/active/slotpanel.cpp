/*
 * A clickable square showing one frame of a strip in a numbered slot, inside a 2 px light-blue
 * border. setFrame stores the strip, the frame width and the frame number, and paintEvent scales
 * that cell into the square. A press reports the slot and the button through clicked.
 */
#include "slotpanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace zor::gui {
namespace {

constexpr int border = 2;

} // namespace

SlotPanel::SlotPanel(int slot, QWidget *parent)
    : QWidget(parent)
    , m_slot(slot)
{
    setObjectName(QString("slot%1").arg(slot));
    setFixedSize(pictureSize + 2 * border, pictureSize + 2 * border);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Щелчок кладёт выбранный кадр, правая кнопка очищает");
}

void SlotPanel::setFrame(const QImage &strip, int frameWidth, int frame)
{
    // The same image data, width and frame skips the repaint.
    if (m_strip.cacheKey() == strip.cacheKey() && m_frameWidth == frameWidth && m_frame == frame)
        return;
    m_strip = strip;
    m_frameWidth = frameWidth;
    m_frame = frame;
    update();
}

void SlotPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xbf, 0xda, 0xff));
    const QRect picture(border, border, pictureSize, pictureSize);
    painter.fillRect(picture, Qt::white);
    // Frame 0, a zero width or a null strip leaves the square empty, with a black outline.
    if (m_frame > 0 && m_frameWidth > 0 && !m_strip.isNull()) {
        painter.drawImage(picture, m_strip,
                          QRect((m_frame - 1) * m_frameWidth, 0, m_frameWidth, m_strip.height()));
    } else {
        painter.setPen(Qt::black);
        painter.drawRect(picture.adjusted(0, 0, -1, -1));
    }
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawText(picture.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(m_slot));
}

void SlotPanel::mousePressEvent(QMouseEvent *event)
{
    // Emitted on a press of any button; what each button does is left to the receiver.
    emit clicked(m_slot, event->button());
}

} // namespace zor::gui
