/*
 * Draws the frame strip into the fixed box at the scale stripBoxScale gives, then marks each frame
 * with a separator, a number and, for the picked frame, a red outline. setStrip and
 * setCurrentFrame only store their values and schedule a repaint. A press is turned into a frame
 * number by frameAtBoxPoint from its x position alone, and framePicked is emitted only for a real
 * frame.
 */
#include "stripbox.h"

#include "editing/spriteframes.h"

#include <QMouseEvent>
#include <QPainter>

namespace zor::gui {

StripBox::StripBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("imSourse");
    setFixedSize(boxWidth, boxHeight);
    setCursor(Qt::PointingHandCursor);
}

void StripBox::setStrip(const QImage &strip, int frameCount)
{
    m_strip = strip;
    m_frameCount = frameCount;
    update();
}

void StripBox::setCurrentFrame(int frame)
{
    m_currentFrame = frame;
    update();
}

void StripBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Strip pixels are divided by scale to get box pixels. When scale is not positive, only the
    // white fill and the grey border are drawn.
    const double scale = stripBoxScale(m_strip.width(), m_strip.height(), width(), height());
    if (scale > 0) {
        const QRectF drawn(0, 0, m_strip.width() / scale, m_strip.height() / scale);
        painter.drawImage(drawn, m_strip);
        // The loop also checks frameWidth > 0, so a zero width draws no cells, numbers or outline.
        const int frameWidth = zor::frameWidth(m_strip.width(), m_frameCount);
        QFont numbers = font();
        numbers.setPixelSize(9);
        painter.setFont(numbers);
        for (int frame = 1; frame <= m_frameCount && frameWidth > 0; ++frame) {
            // The cell's left edge is (frame - 1) * frameWidth / scale. For example, with
            // frameWidth 40 and scale 2, frame 3 starts at box x 40 and is 20 wide.
            const QRectF cell((frame - 1) * frameWidth / scale, 0, frameWidth / scale,
                              drawn.height());
            // The first cell has no line on its left, so lines appear only between frames.
            if (frame > 1) {
                painter.setPen(QColor(0, 0, 0, 90));
                painter.drawLine(cell.topLeft(), cell.bottomLeft());
            }
            const QString number = QString::number(frame);
            // The label sits at the cell's top-left corner. It is as wide as the number plus 2
            // pixels and 10 high, and its translucent white backing keeps the digits readable over
            // the picture.
            const QRectF label(cell.left() + 1, 1,
                               painter.fontMetrics().horizontalAdvance(number) + 2, 10);
            painter.fillRect(label, QColor(255, 255, 255, 200));
            painter.setPen(Qt::black);
            painter.drawText(label, Qt::AlignCenter, number);
            // This is inset by one pixel so the 2-pixel pen stays inside the cell. A current frame
            // of 0, or one above the frame count, outlines nothing.
            if (frame == m_currentFrame) {
                painter.setPen(QPen(Qt::red, 2));
                painter.drawRect(cell.adjusted(1, 1, -1, -1));
            }
        }
    }
    // The border is drawn last, over the strip, and shrunk by one pixel so its right and bottom
    // edges fall inside the widget.
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StripBox::mousePressEvent(QMouseEvent *event)
{
    // Every mouse button picks a frame. A result of 0 means no frame, and then no signal is sent.
    const int frame = frameAtBoxPoint(event->position().x(), m_strip.width(), m_strip.height(),
                                      width(), height(), m_frameCount);
    if (frame > 0)
        emit framePicked(frame);
}

} // namespace zor::gui
