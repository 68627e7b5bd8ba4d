/*
 * Widget that loops a sequence of frames cut from a horizontal strip, at the game's pace. Time
 * comes from m_clock, which restarts for each new sequence. m_ticks polls about 30 times a second
 * and repaints only when the frame position has moved, and paintEvent records the position it
 * drew. The timer runs only while the widget is visible.
 */
#include "animationpreview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zor::gui {

AnimationPreview::AnimationPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("animationPreview");
    setFixedSize(130, 130);
    setToolTip("Так последовательность выглядит в игре");
    m_clock.start();
    m_ticks.setTimerType(Qt::PreciseTimer);
    // 1000 / 30 gives a 33 ms interval.
    m_ticks.setInterval(1000 / ticksPerSecond);
    connect(&m_ticks, &QTimer::timeout, this, [this] {
        if (positionNow() != m_shownPosition)
            update();
    });
}

void AnimationPreview::setSequence(const QImage &strip, int frameWidth, std::vector<int> frames)
{
    // The same sequence again (another field of the object changed) plays on undisturbed.
    if (strip.cacheKey() == m_strip.cacheKey() && frameWidth == m_frameWidth && frames == m_frames)
        return;
    m_strip = strip;
    m_frameWidth = frameWidth;
    m_frames = std::move(frames);
    m_clock.restart();
    update();
}

int AnimationPreview::positionNow() const
{
    if (m_frames.empty())
        return -1;
    // Ticks elapsed divided by 4, wrapped to the sequence length: after 1000 ms, 1000 * 30 / 4000
    // = 7 frames have passed, so a 5-frame sequence shows position 2.
    const qint64 frames = m_clock.elapsed() * ticksPerSecond / (qint64{1000} * ticksPerFrame);
    return int(frames % qint64(m_frames.size()));
}

int AnimationPreview::shownFrame() const
{
    const int position = positionNow();
    return position < 0 ? 0 : m_frames[size_t(position)];
}

void AnimationPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    m_shownPosition = positionNow();
    const int frame = shownFrame();
    if (frame < 1 || m_frameWidth < 1 || m_strip.isNull())
        return;
    // Frame numbers start at 1, so frame n is the n-th cell, frameWidth wide, of the strip.
    const QRect source((frame - 1) * m_frameWidth, 0, m_frameWidth, m_strip.height());
    // Whole multiples keep the pixels sharp; a frame larger than the box is shrunk to fit.
    const QRect inside = rect().adjusted(4, 4, -4, -16);
    // The box leaves 4 px on each side and 16 px below for the caption, 122 by 110 inside. A 16 by
    // 16 frame fits 6.875 times and is drawn 6 times larger, at 96 by 96.
    const double fit = std::min(double(inside.width()) / source.width(),
                                double(inside.height()) / source.height());
    const double zoom = fit >= 1 ? std::floor(fit) : fit;
    const QSizeF size(source.width() * zoom, source.height() * zoom);
    const QRectF target(inside.center().x() - size.width() / 2 + 0.5,
                        inside.center().y() - size.height() / 2 + 0.5, size.width(), size.height());
    painter.drawImage(target, m_strip, source);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(0, 0, 0, -2), Qt::AlignHCenter | Qt::AlignBottom,
                     QString("кадр %1").arg(frame));
}

void AnimationPreview::showEvent(QShowEvent *)
{
    // The clock keeps running while the widget is hidden, so on showing again, play resumes where
    // the elapsed time puts it.
    m_ticks.start();
}

void AnimationPreview::hideEvent(QHideEvent *)
{
    m_ticks.stop();
}

} // namespace zor::gui
