#pragma once

#include "events/eventgrid.h"
#include "model/project.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <vector>

namespace zor::gui {

// The event table as the grid shows it: a row per event with its number, condition and group,
// then a column per object (or general column) with the count of the cell's actions; the
// condition and action cells carry their Java code as tooltip, the object columns' headers
// their glyphs. It reads the project and is told when to show it anew.
class EventsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EventsModel(const Project &project, QObject *parent = nullptr);

    const EventGridLayout &layout() const { return m_layout; }
    // Shows the table anew with these columns.
    void refresh(const EventGridLayout &layout);
    // The definitions' pictures changed: the glyphs are made anew.
    void forgetGlyphs();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The glyph over an action column.
    const QPixmap &glyph(int column) const;

private:
    QString cellTooltip(int event, int column) const;
    void makeGlyphs();

    const Project &m_project;
    EventGridLayout m_layout;
    int m_rows = 0;
    std::vector<QPixmap> m_glyphs; // by object column, from 0
    bool m_glyphsValid = false;
};

} // namespace zor::gui
