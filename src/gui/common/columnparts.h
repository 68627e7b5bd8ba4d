#pragma once

class QLabel;
class QScrollArea;
class QString;
class QWidget;

namespace zor::gui {

// The caption bar on top of the side columns ("Уровни", "Объекты", "Слои").
QLabel *columnCaption(const QString &text);
// A frameless vertical scroller around a list's inner panel, which is `width` wide and as
// high as its entries.
QScrollArea *columnScroller(QWidget *inner, int width);

} // namespace zor::gui
