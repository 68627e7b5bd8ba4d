/*
 * Turns double-clicks on one widget into a call to a stored action. Being the widget's QObject
 * child, the filter is deleted along with the widget.
 */
#include "doubleclickfilter.h"

#include <QEvent>
#include <QWidget>

namespace zor::gui {

DoubleClickFilter::DoubleClickFilter(QWidget *widget, std::function<void()> action)
    : QObject(widget)
    , m_action(std::move(action))
{
    widget->installEventFilter(this);
}

bool DoubleClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event is passed on unchanged. A double-click is consumed, so the widget never
    // sees it.
    if (event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    m_action();
    return true;
}

} // namespace zor::gui
