/*
 * Presents the project's events as a Qt table model. refresh takes a new layout. It resets the
 * model when the row count, column count or column kind changed, or when the glyphs were
 * forgotten; otherwise it only signals that every cell changed. data maps row r to event r+1, and
 * each column to the number, the condition text, the group name or a per-object action count. It
 * answers the tooltip, colour and alignment roles through the missing-reference and foreign-code
 * checks, which are told to forget on every refresh. Column glyphs are built only during a reset.
 */
#include "eventsmodel.h"

#include "codegen/eventcode.h"
#include "editing/headerglyph.h"
#include "eventpictures.h"
#include "gui/common/qtbridge.h"

#include <QColor>

namespace zor::gui {
namespace {

// Action code beginning with this marks an else branch; the tooltip strips it and shows "else: "
// in its place.
constexpr std::string_view otherwisePrefix = "}else{";

} // namespace

EventsModel::EventsModel(const Project &project, QObject *parent)
    : QAbstractTableModel(parent)
    , m_project(project)
{}

void EventsModel::refresh(const EventGridLayout &layout)
{
    // Both checks are told to forget before anything is shown, so the following data() calls look
    // at the project afresh.
    m_missing.forget();
    m_foreign.forget();
    const bool sameShape = m_rows == m_project.eventCount &&
                           layout.columnCount() == m_layout.columnCount() &&
                           layout.kind == m_layout.kind;
    // A reset is used whenever the number or kind of rows and columns may differ, and also when
    // the glyphs were forgotten, because makeGlyphs runs only here. For example, adding an event
    // makes eventCount differ from m_rows and forces a reset.
    if (!sameShape || !m_glyphsValid) {
        beginResetModel();
        m_layout = layout;
        m_rows = m_project.eventCount;
        makeGlyphs();
        endResetModel();
        return;
    }
    // The same rows and columns: only the texts are read again.
    m_layout = layout;
    // With no rows, index(0, 0) would be invalid, so nothing is signalled.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

void EventsModel::forgetGlyphs()
{
    m_glyphsValid = false;
}

void EventsModel::makeGlyphs()
{
    m_glyphs.clear();
    // Objects are numbered from 1, so m_glyphs[0] belongs to object 1, whose column is
    // fixedColumns.
    for (int object = 1; object <= m_layout.objectColumns; ++object) {
        switch (m_layout.kind) {
        case ColumnKind::General:
            m_glyphs.push_back(generalColumnGlyph(object));
            break;
        case ColumnKind::Fon:
            m_glyphs.push_back(
                QPixmap::fromImage(toQImage(headerGlyphOf(m_project.fonObjects[object]))));
            break;
        case ColumnKind::Active:
            m_glyphs.push_back(
                QPixmap::fromImage(toQImage(headerGlyphOf(m_project.activeObjects[object]))));
            break;
        }
    }
    m_glyphsValid = true;
}

const QPixmap &EventsModel::glyph(int column) const
{
    // at() throws std::out_of_range for a column without a glyph, such as a fixed column.
    return m_glyphs.at(size_t(column - EventGridLayout::fixedColumns));
}

int EventsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int EventsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_layout.columnCount();
}

QVariant EventsModel::data(const QModelIndex &index, int role) const
{
    // Rows are 0-based and events 1-based, so row 0 shows events[1].
    const int event = index.row() + 1;
    const int column = index.column();
    const TEvent &shown = m_project.events[event];
    // The tooltip, foreground and background roles are answered for every column, before the
    // alignment and display cases below.
    if (role == Qt::ToolTipRole)
        return cellTooltip(event, column);
    if (role == Qt::ForegroundRole)
        return missingIn(event, column).empty() ? QVariant() : QColor::fromRgb(missingColour);
    if (role == Qt::BackgroundRole)
        return foreignIn(event, column).empty() ? QVariant() : QColor::fromRgb(foreignBackground);
    // Every column except the condition text is centred.
    if (role == Qt::TextAlignmentRole && column != 1)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case 0:
        return event;
    case 1:
        return QString::fromStdString(shown.condText);
    case 2:
        // A group outside 1..groupCount shows an empty cell instead of reading groupNames.
        return shown.group >= 1 && shown.group <= groupCount
                   ? QString::fromStdString(m_project.groupNames[shown.group])
                   : QString();
    default:
        break;
    }
    // Example: if fixedColumns is 3, column 5 reads the counts of object 3 from whichever array
    // matches the column kind.
    const int object = column - EventGridLayout::fixedColumns + 1;
    const int count = m_layout.kind == ColumnKind::General ? shown.generalCount[object]
                      : m_layout.kind == ColumnKind::Fon   ? shown.fonActCount[object]
                                                           : shown.actActCount[object];
    // A zero count shows an empty cell rather than 0.
    return count >= 1 ? QVariant(count) : QVariant();
}

const std::string &EventsModel::missingIn(int event, int column) const
{
    // Column 1 is the condition. Other columns have findings only when the layout maps them to an
    // action cell, so the number and group columns get the shared empty string.
    if (column == 1)
        return m_missing.inCondition(m_project, event);
    // A function-local static, so that a reference to an empty string can be returned like the
    // checks' own references.
    static const std::string none;
    const std::optional<ActionCell> cell = m_layout.cell(event, column);
    return cell ? m_missing.inCell(m_project, *cell) : none;
}

const std::string &EventsModel::foreignIn(int event, int column) const
{
    if (column == 1)
        return m_foreign.inCondition(m_project, event);
    static const std::string none;
    const std::optional<ActionCell> cell = m_layout.cell(event, column);
    return cell ? m_foreign.inCell(m_project, *cell) : none;
}

QString EventsModel::cellTooltip(int event, int column) const
{
    const TEvent &shown = m_project.events[event];
    // The tooltip is built in this order: the foreign-code reason first, then the missing
    // references, then the code, each on its own line.
    QString tooltip = QString::fromStdString(foreignIn(event, column));
    if (const std::string &missing = missingIn(event, column); !missing.empty())
        tooltip += (tooltip.isEmpty() ? "" : "\n") + QString::fromStdString(missing);
    // The condition in the loops over the instances it names, as the game tests it.
    if (column == 1) {
        return tooltip + (tooltip.isEmpty() ? "" : "\n") +
               QString::fromStdString(wrapInLoops("if(" + shown.condCode + "){…}", false));
    }
    const std::optional<ActionCell> cell = m_layout.cell(event, column);
    // The number and group columns reach this point with an empty tooltip and get none.
    if (!cell)
        return {};
    const bool general = cell->kind == ColumnKind::General;
    for (const EventItem &action : cellActions(m_project, *cell)) {
        std::string_view code = action.code;
        // Example: the code "}else{x();" becomes "x();", and its line is shown as "else: "
        // followed by the wrapped code.
        const bool otherwise = code.starts_with(otherwisePrefix);
        if (otherwise)
            code.remove_prefix(otherwisePrefix.size());
        if (!tooltip.isEmpty())
            tooltip += '\n';
        tooltip += QString::fromStdString((otherwise ? "else: " : "") + wrapInLoops(code, general));
    }
    return tooltip;
}

QVariant EventsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        // Only the number and condition columns have a caption; the group and object columns have
        // none, because the header paints glyphs over the object columns.
        if (section == 0)
            return QString("№");
        if (section == 1)
            return QString("События");
        return {};
    }
    // An object column's tooltip names its fon or active object; general columns get none.
    if (role == Qt::ToolTipRole && section >= EventGridLayout::fixedColumns) {
        const int object = section - EventGridLayout::fixedColumns + 1;
        if (m_layout.kind == ColumnKind::Fon)
            return QString::fromStdString(m_project.fonObjects[object].name);
        if (m_layout.kind == ColumnKind::Active)
            return QString::fromStdString(m_project.activeObjects[object].name);
    }
    return {};
}

} // namespace zor::gui
