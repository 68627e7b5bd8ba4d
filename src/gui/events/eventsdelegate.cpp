/*
 * Paints each grid cell by hand. First comes the background, taken from the selection or from the
 * model's BackgroundRole. Then the display text is elided to the cell's width and drawn as a
 * cached QStaticText. laidOut keys its cache on width and text, so a count shown in many cells of
 * one width is laid out only once. The whole cache is dropped when it reaches keptTexts entries.
 * sizeHint measures the unelided text as a single line in the option's font.
 */
#include "eventsdelegate.h"

#include <QPainter>

namespace zor::gui {
namespace {

constexpr int padding = 3;
// Texts laid out before are forgotten beyond this many (old conditions, old counts).
constexpr qsizetype keptTexts = 4000;

} // namespace

void EventsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole);
    // The selection colour overrides any model background; with neither, the cell keeps whatever
    // the view painted beneath it.
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());
    const QString text = index.data().toString();
    // An empty text paints only the background and never enters the cache.
    if (text.isEmpty())
        return;
    const QRect area = option.rect.adjusted(padding, 0, -padding, 0);
    const QStaticText &shown = laidOut(text, area.width(), painter->font());
    const QSizeF size = shown.size();
    // Only horizontal centring is taken from the alignment role; vertical centring is always
    // applied when drawing.
    const bool centred = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter;
    const qreal left = centred ? area.left() + (area.width() - size.width()) / 2 : area.left();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(selected               ? option.palette.color(QPalette::HighlightedText)
                    : foreground.isValid() ? foreground.value<QColor>()
                                           : option.palette.color(QPalette::Text));
    painter->drawStaticText(QPointF(left, area.top() + (area.height() - size.height()) / 2), shown);
}

const QStaticText &EventsDelegate::laidOut(const QString &text, int width, const QFont &font) const
{
    // Width and text are joined by the 0x1f control character so they cannot run together. For
    // example, width 12 with text "34" and width 123 with text "4" give different keys.
    const QString key = QString::number(width) + QChar(0x1f) + text;
    auto found = m_texts.find(key);
    if (found != m_texts.end())
        return *found;
    // On reaching the limit the whole cache is cleared before inserting. A reference returned
    // earlier is used only within its own paint call, before the next laidOut.
    if (m_texts.size() >= keptTexts)
        m_texts.clear();
    // Elision happens before caching, so the stored text is already cut to the width with a
    // trailing ellipsis; prepare then fixes its layout for this font, without a transform.
    QStaticText laid(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font);
    return *m_texts.insert(key, laid);
}

QSize EventsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QFontMetrics(option.font).size(Qt::TextSingleLine, index.data().toString());
}

} // namespace zor::gui
