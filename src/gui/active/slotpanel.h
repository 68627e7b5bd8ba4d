#pragma once

#include <QImage>
#include <QWidget>

namespace zor::gui {

// One slot of an animation sequence: the frame it holds, stretched over its 57 × 57 picture,
// or a blank picture when it holds none. The left button puts the picked frame into it, the
// right button empties it.
class SlotPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pictureSize = 57;

    explicit SlotPanel(int slot, QWidget *parent = nullptr);

    // Frame `frame` (from 1) of a strip of frames `frameWidth` wide; frame 0 or a strip without
    // frames shows the blank picture.
    void setFrame(const QImage &strip, int frameWidth, int frame);
    int frame() const { return m_frame; }

signals:
    void clicked(int slot, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_slot;
    QImage m_strip;
    int m_frameWidth = 0;
    int m_frame = 0;
};

} // namespace zor::gui
