#include "fieldundokeys.h"

#include "gui/dialogs/numberfield.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zor::gui {
namespace {

const char *const storesWhenLeftProperty = "zorStoresWhenLeft";

bool isShortcutOf(const QAction *action, const QKeyEvent *key)
{
    return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

// Whether `widget`, the focus or a part of a spin box, holds typing that the project does not
// have yet. Other widgets, and text fields that store every key, hold none.
bool holdsTyping(QWidget *widget)
{
    auto *field = qobject_cast<QLineEdit *>(widget);
    QWidget *owner = field && field->parentWidget() ? field->parentWidget() : widget;
    if (auto *number = qobject_cast<NumberField *>(owner))
        return number->holdsTyping();
    if (qobject_cast<QAbstractSpinBox *>(owner))
        return true;
    return field && field->property(storesWhenLeftProperty).toBool() && field->isModified();
}

NumberField *numberFieldOf(QWidget *widget)
{
    if (auto *number = qobject_cast<NumberField *>(widget))
        return number;
    return qobject_cast<NumberField *>(widget->parentWidget());
}

} // namespace

FieldUndoKeys::FieldUndoKeys(QWidget *window, QAction *undo, QAction *redo)
    : QObject(window)
    , m_window(window)
    , m_undo(undo)
    , m_redo(redo)
{
    qApp->installEventFilter(this);
    connect(undo, &QAction::triggered, this, &FieldUndoKeys::giveFocusBack);
    connect(redo, &QAction::triggered, this, &FieldUndoKeys::giveFocusBack);
}

void FieldUndoKeys::storesWhenLeft(QLineEdit *field)
{
    field->setProperty(storesWhenLeftProperty, true);
    // What was typed is stored now, so it is no longer the field's own.
    connect(field, &QLineEdit::editingFinished, field, [field] { field->setModified(false); });
}

bool FieldUndoKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // The key reaches the focus first, then its parents, which are no fields.
    if (widget != QApplication::focusWidget() || widget->window() != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = isShortcutOf(m_undo, key);
    if (!undo && !isShortcutOf(m_redo, key))
        return false;
    if (!holdsTyping(widget)) {
        // Left unaccepted, the key goes on to the window's command.
        if (type == QEvent::ShortcutOverride) {
            m_field = widget;
            event->ignore();
            return true;
        }
        return false;
    }
    NumberField *number = numberFieldOf(widget);
    if (type == QEvent::KeyPress && undo && number) {
        number->dropTyping();
        return true;
    }
    return false;
}

void FieldUndoKeys::giveFocusBack()
{
    // Opening the edit's tab may have taken the focus from the field.
    if (m_field && m_field->isVisible() && m_field->isEnabled())
        m_field->setFocus(Qt::ShortcutFocusReason);
    m_field.clear();
}

} // namespace zor::gui
