#pragma once

#include "events/eventgrid.h"
#include "events/foreignmarks.h"
#include "events/missingreferences.h"
#include "model/project.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <vector>

namespace zor::gui {

// The event table as the grid shows it: a row per event with its number, condition and group,
// then a column per object (or general column) with the count of the cell's actions; the
// condition and action cells carry their Java code as tooltip, the object columns' headers
// their glyphs. A condition or a cell whose items name a level or an object the project lacks
// is shown in red, its tooltip saying what is missing. A condition or a cell holding foreign code
// (texts that no catalogue item makes so) is shown on a background of its own, its tooltip
// saying why and what code the game would run. It reads the project and is told when to show it
// anew.
class EventsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EventsModel(const Project &project, QObject *parent = nullptr);

    const EventGridLayout &layout() const { return m_layout; }
    static constexpr QRgb missingColour = 0xFFC80000;
    static constexpr QRgb foreignBackground = 0xFFFFC040;

    // Shows the table anew with these columns, the references looked at again.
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
    // What the cell's condition or actions name that the project lacks; empty when nothing.
    const std::string &missingIn(int event, int column) const;
    // Why the cell's condition or actions are foreign, with their code; empty when they are not.
    const std::string &foreignIn(int event, int column) const;
    void makeGlyphs();

    const Project &m_project;
    EventGridLayout m_layout;
    int m_rows = 0;
    std::vector<QPixmap> m_glyphs; // by object column, from 0
    bool m_glyphsValid = false;
    mutable MissingReferences m_missing;
    mutable ForeignMarks m_foreign;
};

} // namespace zor::gui
