#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zor::gui {

// Runs an action when its widget is double-clicked, for buttons whose click opens a menu and
// whose double-click opens what the entry names.
class DoubleClickFilter : public QObject
{
public:
    // The filter belongs to `widget`.
    DoubleClickFilter(QWidget *widget, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
};

} // namespace zor::gui
