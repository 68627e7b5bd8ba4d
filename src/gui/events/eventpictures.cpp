/*
 * Paints the small symbol pictures used by the condition-category chooser and the general-column
 * headers. Each public function makes a pixmap, fills its background and hands it to drawSymbol.
 * drawSymbol draws one of six shapes inside a 32 × 32 square, with antialiasing and a dark blue
 * round-capped pen. The two public functions differ only in size, background, frame, and which
 * symbol each index maps to.
 */
#include "eventpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zor::gui {
namespace {

enum class Symbol
{
    Compare,
    Dashes,
    Flag,
    Key,
    Clock,
    Note
};

// One symbol drawn in a 32 × 32 square at `origin`.
void drawSymbol(QPainter &painter, QPoint origin, Symbol symbol)
{
    // save and restore bracket the translation, pen and brush changes, so the caller's painter
    // (for example, the frame pen of generalColumnGlyph) is left as it was.
    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x30, 0x70);
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (symbol) {
    case Symbol::Compare:
        painter.drawLine(8, 12, 24, 12);
        painter.drawLine(8, 20, 24, 20);
        break;
    case Symbol::Dashes:
        // Dashes alone use a grey pen; the restore below undoes it.
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 2.5));
        painter.drawLine(6, 16, 12, 16);
        painter.drawLine(14, 16, 18, 16);
        painter.drawLine(20, 16, 26, 16);
        break;
    case Symbol::Flag:
        painter.drawLine(9, 6, 9, 27);
        painter.setBrush(QColor(0xd0, 0x30, 0x30));
        painter.drawPolygon(QPolygon({QPoint(9, 6), QPoint(25, 11), QPoint(9, 16)}));
        break;
    case Symbol::Key:
        painter.setBrush(QColor(0xe8, 0xe8, 0xf0));
        painter.drawRoundedRect(QRectF(6, 6, 20, 20), 5, 5);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(16, 16), 2.5, 2.5);
        break;
    case Symbol::Clock:
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(16, 16), 11, 11);
        painter.drawLine(16, 16, 16, 9);
        painter.drawLine(16, 16, 21, 19);
        break;
    case Symbol::Note:
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(12, 23), 4, 3);
        painter.drawLine(16, 23, 16, 7);
        painter.drawLine(16, 7, 23, 11);
        break;
    }
    painter.restore();
}

} // namespace

QPixmap categoryPicture(int index)
{
    // index picks directly from five symbols, so it must lie in 0..4; Note is never chosen here.
    static const Symbol symbols[] = {Symbol::Compare, Symbol::Dashes, Symbol::Flag, Symbol::Key,
                                     Symbol::Clock};
    QPixmap picture(33, 33);
    picture.fill(QColor(0xf4, 0xf8, 0xff));
    QPainter painter(&picture);
    drawSymbol(painter, QPoint(0, 0), symbols[index]);
    return picture;
}

QPixmap generalColumnGlyph(int column)
{
    // column is 1-based, so column 1 maps to entry 0 (Compare) and column 4 maps to Clock; it must
    // lie in 1..4.
    static const Symbol symbols[] = {Symbol::Compare, Symbol::Note, Symbol::Flag, Symbol::Clock};
    QPixmap glyph(34, 34);
    glyph.fill(QColor(0, 255, 255));
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    // With a one-pixel pen the outline covers pixels 0 to 33, the glyph's outermost ring; the
    // symbol is then drawn one pixel lower inside it.
    painter.drawRect(0, 0, 33, 33);
    drawSymbol(painter, QPoint(0, 1), symbols[column - 1]);
    return glyph;
}

} // namespace zor::gui
