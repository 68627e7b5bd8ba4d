#pragma once

#include <QFrame>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace zor::gui {

// The frame of an object editor: a header with the editor's caption and a close button, and
// below it either the editor's controls or, while no object is chosen, a short hint and no
// control that could take input.
class ObjectEditorFrame : public QFrame
{
    Q_OBJECT

public:
    ObjectEditorFrame(const QString &caption, QWidget *parent = nullptr);

    // The editor's controls; the frame owns them.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Shows the controls when there is an object to edit, else the hint.
    void showObject(bool present);
    bool showsObject() const;
    QLabel *hint() const { return m_hint; }
    QToolButton *closeButton() const { return m_close; }

signals:
    // The header's close button: the editor's panel is to be hidden.
    void closeRequested();

private:
    QStackedWidget *m_body = nullptr;
    QLabel *m_hint = nullptr;
    QToolButton *m_close = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace zor::gui
