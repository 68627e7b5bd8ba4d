/*
 * Provides a fixed-size, non-clickable horizontal header for the events grid. The base class
 * paints every section. Sections from EventGridLayout::fixedColumns onward also get the model's
 * glyph, centred and unscaled. The header is as tall as a glyph plus four pixels.
 */
#include "eventsheader.h"

#include "events/eventgrid.h"
#include "eventsmodel.h"

#include <QPainter>

namespace zor::gui {

EventsHeader::EventsHeader(const EventsModel &model, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_model(model)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(EventGridLayout::columnWidth(0));
    setFixedHeight(EventGridLayout::glyphSize + 4);
    setHighlightSections(false);
    setSectionsClickable(false);
}

void EventsHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    // Fixed columns keep only the style's caption; every later column needs a glyph from the
    // model.
    if (logicalIndex < EventGridLayout::fixedColumns)
        return;
    const QPixmap &glyph = m_model.glyph(logicalIndex);
    // The style's section leaves a clip that would hide the glyph.
    painter->save();
    painter->setClipRect(rect);
    painter->drawPixmap(rect.left() + (rect.width() - glyph.width()) / 2,
                        rect.top() + (rect.height() - glyph.height()) / 2, glyph);
    painter->restore();
}

} // namespace zor::gui
