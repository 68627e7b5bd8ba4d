#pragma once

#include <QWidget>

namespace zor::gui {

// The rose of the eight directions: a marker for each and a needle to the chosen one. A
// release with any button picks the direction of that point (a release on the horizontal
// centre line keeps the current one).
class RoseView : public QWidget
{
    Q_OBJECT

public:
    explicit RoseView(QWidget *parent = nullptr);

    int direction() const { return m_direction; }
    void setDirection(int direction);

signals:
    void directionPicked(int direction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_direction = 1;
};

} // namespace zor::gui
