#pragma once

#include "model/project.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QToolButton;

namespace zor::gui {

class ProjectDocument;

// The objects list: the definitions of one kind, background or active, each a thumbnail button
// with its name under it, and on a click the menu of what can be done with it. Moving and
// deleting are operations of the document, which also announces the event texts they rewrite
// (eventsChanged, for the events grid); the entries repaint from its signals. Thumbnails are
// made once per change of a definition.
class TfrObjects : public QWidget
{
    Q_OBJECT

public:
    static constexpr int entryHeight = 80;

    TfrObjects(ProjectDocument &document, QWidget *parent);

    ObjectKind mode() const { return m_mode; }
    void setMode(ObjectKind mode);
    QToolButton *modeButton(ObjectKind mode) const;
    QLabel *modeLabel() const { return m_modeLabel; }
    // The entry of a definition (from 1); null beyond the definitions of the shown kind.
    QToolButton *entryButton(int slot) const;
    QLabel *entryName(int slot) const;
    QMenu *menu() const { return m_menu; }
    // The entry clicked last, which the menu works on.
    int listSelected() const { return m_listSelected; }

signals:
    // The shown kind changed (the events grid redraws on it too).
    void modeChanged(ObjectKind mode);
    // "Открыть": the window opens the definition's editor under its tab.
    void openRequested(ObjectKind kind, int slot);
    // "Удалить" or the Delete key on the selected entry; the window asks first.
    void deleteRequested(ObjectKind kind, int slot);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry
    {
        QToolButton *button = nullptr;
        QLabel *name = nullptr;
    };

    void showEntries();
    void refreshEntry(int slot);
    void clicked(int slot);
    const QIcon &thumbnailIcon(int slot);
    void forgetThumbnail(ObjectKind kind, int slot);

    ProjectDocument &m_document;
    ObjectKind m_mode = ObjectKind::Fon;
    std::array<QToolButton *, 2> m_modeButtons{};
    QLabel *m_modeLabel = nullptr;
    QWidget *m_inner = nullptr;
    QButtonGroup *m_group = nullptr;
    std::vector<Entry> m_entries; // entry i - 1 shows definition i
    // By kind and slot; a null icon is not made yet.
    std::array<std::vector<QIcon>, 2> m_thumbnails;
    QMenu *m_menu = nullptr;
    QAction *m_place = nullptr;
    int m_listSelected = 0;
};

} // namespace zor::gui
