#pragma once

#include <QImage>
#include <QWidget>

namespace zor::gui {

// The strip of frames, stretched into the box with its proportions kept from the left edge,
// with each frame's number drawn on it and the picked frame outlined. A press with any button
// picks the frame under it; a press right of the strip picks the last frame.
class StripBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int boxWidth = 377;
    static constexpr int boxHeight = 41;

    explicit StripBox(QWidget *parent = nullptr);

    void setStrip(const QImage &strip, int frameCount);
    void setCurrentFrame(int frame);

signals:
    void framePicked(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_strip;
    int m_frameCount = 0;
    int m_currentFrame = 0;
};

} // namespace zor::gui
