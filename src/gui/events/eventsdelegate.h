#pragma once

#include <QAbstractItemDelegate>
#include <QHash>
#include <QStaticText>

namespace zor::gui {

// Paints the grid's cells as plain text on the selection's colour, without the style's item
// layout, each text laid out once and kept: the grid repaints its thousand cells on every
// change of the table, and most of them show the same few counts.
class EventsDelegate : public QAbstractItemDelegate
{
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The laid-out text for a cell of this width, elided to fit.
    const QStaticText &laidOut(const QString &text, int width, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_texts; // by width and text
};

} // namespace zor::gui
