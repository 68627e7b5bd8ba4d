#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace zor::gui {

// Plays a sequence of frames as the game does: a new frame every 4 of its 30 ticks a second,
// starting over at the end. Plays only while it is visible.
class AnimationPreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ticksPerSecond = 30;
    static constexpr int ticksPerFrame = 4;

    explicit AnimationPreview(QWidget *parent = nullptr);

    // `frames` are the frame numbers of the sequence (from 1), `frameWidth` the width of one
    // frame on the strip; another sequence than the one playing starts from its first frame.
    void setSequence(const QImage &strip, int frameWidth, std::vector<int> frames);
    // The frame number shown now; 0 for none.
    int shownFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int positionNow() const;

    QImage m_strip;
    int m_frameWidth = 0;
    std::vector<int> m_frames;
    QElapsedTimer m_clock;
    QTimer m_ticks;
    int m_shownPosition = -1;
};

} // namespace zor::gui
