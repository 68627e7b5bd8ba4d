#pragma once

#include "events/catalogue.h"
#include "events/conditionobjectnumber.h"
#include "events/eventgrid.h"
#include "events/eventtable.h"
#include "model/project.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;
class QToolButton;

namespace zor::gui {

class EventsModel;
class ProjectDocument;
class TfrNewEvent;
class UserPrompts;

// The buttons of the events editor's tool strip.
enum class EventsTool
{
    NewEvent,
    DeleteLastEvent,
    GeneralColumns, // toggle: the four general columns instead of the objects'
    Else,           // toggle: new actions run when the condition is false
    Groups          // toggle: the groups panel
};

// The events editor "Управление событиями": the grid of the event table with its tool strip,
// the condition chooser over the grid, the menus of a cell, and the groups panel. Every change
// is an operation of the document; the grid repaints from its signals. Conditions and actions
// come only from the catalogue; their values from the value dialogs.
class TFrEventsEditor : public QWidget
{
    Q_OBJECT

public:
    // `saveProject` saves the project, asking for its file when it has none (the sound files
    // need the project's folder); false when it was not saved.
    TFrEventsEditor(ProjectDocument &document, UserPrompts &prompts,
                    std::function<bool()> saveProject, QWidget *parent);
    ~TFrEventsEditor() override;

    // The kind of objects whose columns the grid shows, as the objects list shows them.
    void setObjectsMode(ObjectKind mode);
    // Shows the table anew.
    void showTable();

    QTableView *grid() const { return m_grid; }
    TfrNewEvent *chooser() const { return m_chooser; }
    QToolButton *toolButton(EventsTool tool) const { return m_tools.at(size_t(tool)); }
    QWidget *groupsPanel() const { return m_groupsPanel; }
    QLineEdit *groupNameField(int group) const { return m_groupNames.at(size_t(group - 1)); }
    // Says which objects have no column, when some have none.
    QLabel *columnsNote() const { return m_columnsNote; }
    QMenu *conditionMenu() const { return m_conditionMenu; }
    QMenu *groupMenu() const { return m_groupMenu; }
    QMenu *rowMenu() const { return m_rowMenu; }
    // The clicked cell's actions, then "Новое действие" with the column's action menu.
    QMenu *actionList() const { return m_actionList; }
    QMenu *actionMenu(CatalogueMenu which) const;
    int currentEvent() const { return m_currentEvent; }
    const EventGridLayout &layout() const;

signals:
    // A refusal or a note for the window's status bar.
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolStrip(QWidget *strip);
    void buildMenus();
    void buildGroupsPanel();
    void cellClicked(const QModelIndex &index);
    void openChooser(ChooserMode mode);
    void conditionChosen(const CatalogueEntry &entry, int object, const QString &fonName);
    void actionChosen(const CatalogueEntry &entry);
    // Asks the item's values and makes its texts; none when the item is abandoned or does
    // nothing.
    std::optional<EventItem> makeItem(const CatalogueEntry &entry, ItemValues values);
    // Reopens the value dialogs of what the item is made of, filled with its values; the new
    // texts, or none when a dialog was cancelled or the item cannot be read back (the user is
    // told).
    std::optional<EventItem> changedItem(const EventItem &item, ItemKind kind);
    void changeCondition(int event);
    void changeAction(const ActionCell &cell, int position);
    // A double-click: the condition, or the cell's action when it has one alone.
    void changeAt(const QModelIndex &index);
    void showActionList(const QModelIndex &index);
    void deleteListedAction(int position);
    void copyCell();
    void pasteCell();
    void pasteEvent();
    void toggleGroupsPanel();
    void selectEvent(int event);
    // Runs a document operation; a refusal goes to the status bar.
    void attempt(const std::function<void()> &operation);
    QPoint besideCell(const QModelIndex &index) const;

    ProjectDocument &m_document;
    UserPrompts &m_prompts;
    std::function<bool()> m_saveProject;
    // The chooser keeps the condition object number from one use of its dialog to the next.
    ConditionObjectNumber m_lastObjectNumber;
    EventsModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    TfrNewEvent *m_chooser = nullptr;
    QLabel *m_columnsNote = nullptr;
    std::array<QToolButton *, 5> m_tools{};
    QMenu *m_conditionMenu = nullptr;
    QMenu *m_groupMenu = nullptr;
    QMenu *m_rowMenu = nullptr;
    QMenu *m_actionList = nullptr;
    std::array<QMenu *, 6> m_actionMenus{}; // by CatalogueMenu from SpecialActions
    QWidget *m_groupsPanel = nullptr;
    std::array<QLineEdit *, groupCount> m_groupNames{};
    std::vector<QWidget *> m_levelColumns; // a column button and its ten boxes per level

    ObjectKind m_objectsMode = ObjectKind::Fon;
    int m_currentEvent = 0;
    std::optional<ActionCell> m_actionCell; // the cell whose list is open
    std::optional<TEvent> m_copiedEvent;
    std::optional<ActionCell> m_copiedFrom;
    std::vector<EventItem> m_copiedActions;
};

} // namespace zor::gui
