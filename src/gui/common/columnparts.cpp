/*
 * Builds the common parts of the side columns: a fixed-height styled caption label and a frameless
 * scroll area that takes ownership of an inner panel of fixed width.
 */
#include "columnparts.h"

#include <QLabel>
#include <QScrollArea>

namespace zor::gui {

QLabel *columnCaption(const QString &text)
{
    auto *caption = new QLabel(text);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedHeight(20);
    caption->setStyleSheet("background: #7f9db9; color: white; font-weight: bold;");
    return caption;
}

QScrollArea *columnScroller(QWidget *inner, int width)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner panel's width is fixed, so only vertical scrolling is offered.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inner->setFixedSize(width, 0);
    scroll->setWidget(inner);
    return scroll;
}

} // namespace zor::gui
