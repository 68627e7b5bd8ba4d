/*
 * Builds one framed group of the command bar: a row of auto-raised tool buttons, each bound to one
 * action with its picture over its caption, stacked in a column above the centred group caption.
 * Every widget and layout is created here and handed to the returned frame through its layouts.
 */
#include "commandgroup.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

constexpr int buttonWidth = 68;
constexpr int iconSize = 24;
// Room around a button's picture and caption, and beside a caption wider than the button.
constexpr int buttonPadding = 5;
// Added on each side of a caption wider than the button, so the caption never touches the button's
// edge.
constexpr int captionMargin = 6;

} // namespace

QFrame *commandGroup(const QString &caption, const std::vector<QAction *> &actions)
{
    auto *box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    for (QAction *action : actions) {
        auto *button = new QToolButton;
        button->setDefaultAction(action);
        // The object name is taken from the action's icon text, so the button can be found by that
        // name.
        button->setObjectName(action->iconText());
        button->setIconSize(QSize(iconSize, iconSize));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        const QFontMetrics metrics = button->fontMetrics();
        // A caption 80 pixels wide gives max(68, 80 + 12) = 92; a caption 40 pixels wide keeps the
        // 68-pixel minimum.
        button->setFixedWidth(
            std::max(buttonWidth, metrics.horizontalAdvance(button->text()) + 2 * captionMargin));
        // The height is the icon plus one text line plus padding: with a 16-pixel font that is 24
        // + 16 + 5 = 45.
        button->setMinimumHeight(iconSize + metrics.height() + buttonPadding);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        buttons->addWidget(button);
    }
    auto *title = new QLabel(caption);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: #4a5a78;");
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(2, 0, 2, 0);
    column->setSpacing(0);
    column->addLayout(buttons);
    column->addWidget(title);
    return box;
}

} // namespace zor::gui
