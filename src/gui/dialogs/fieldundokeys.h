#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QWidget;

namespace zor::gui {

// Lets the keys of the project's undo and redo work while a field of `window` has the focus,
// which would otherwise take them for its own text. A field keeps the keys only while it holds
// typing not yet stored; then the undo key of a number field puts its stored value back. A
// field whose key went to the history keeps the focus where it is still shown.
class FieldUndoKeys : public QObject
{
public:
    FieldUndoKeys(QWidget *window, QAction *undo, QAction *redo);

    // Marks a text field that stores its text only when it is left: until then its typing is
    // its own, and the undo key reverts it there.
    static void storesWhenLeft(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveFocusBack();

    QWidget *m_window;
    QAction *m_undo;
    QAction *m_redo;
    QPointer<QWidget> m_field;
};

} // namespace zor::gui
