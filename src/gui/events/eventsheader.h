#pragma once

#include <QHeaderView>

namespace zor::gui {

class EventsModel;

// The grid's column headers: the captions over the fixed columns and the 34 × 34 glyph of
// each object (or general) column, unscaled.
class EventsHeader : public QHeaderView
{
public:
    EventsHeader(const EventsModel &model, QWidget *parent);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    const EventsModel &m_model;
};

} // namespace zor::gui
