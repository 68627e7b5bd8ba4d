/*
 * The events editor widget: a title, a strip of tool buttons, a note about objects without
 * columns, and the events grid. A hidden condition chooser, several popup menus and a groups panel
 * are laid over the grid. Clicking a cell records m_currentEvent and pops up the menu for that
 * column: row operations, condition commands, group choice, or the cell's action list. Items are
 * built from catalogue entries through makeItem, or read back and edited through changedItem. Each
 * change goes to the ProjectDocument inside attempt, and the grid is redrawn by showTable when the
 * document signals the change.
 */
#include "tfreventseditor.h"

#include "base/error.h"
#include "base/messages.h"
#include "cataloguemenus.h"
#include "events/itemreading.h"
#include "eventsdelegate.h"
#include "eventsheader.h"
#include "eventsmodel.h"
#include "gui/common/userprompts.h"
#include "gui/dialogs/fieldundokeys.h"
#include "gui/document/projectdocument.h"
#include "gui/eventdialogs/itemvalues.h"
#include "tfrnewevent.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

// The highest number of levels that get a column of check boxes in the groups panel; any further
// levels get none.
constexpr int groupsPanelLevels = 40;
// A dynamic property holding the 1-based position of each action-list entry, which the Delete key
// handler reads.
const char *const positionProperty = "actionPosition";
const char *const conditionNotReadable =
    "Это условие написано не из списков условий (чужой код): его нельзя изменить, только "
    "заменить или удалить событие";
const char *const actionNotReadable =
    "Это действие написано не из списков действий (чужой код): его нельзя изменить, только "
    "удалить";

// Maps a cell to its catalogue of new actions. General column n uses the menu n-1 places after
// SpecialActions; for example, general column 3 gives SpecialActions + 2. Those menus must
// therefore be consecutive in the enum.
CatalogueMenu actionMenuOf(const ActionCell &cell)
{
    switch (cell.kind) {
    case ColumnKind::General:
        return CatalogueMenu(int(CatalogueMenu::SpecialActions) + cell.object - 1);
    case ColumnKind::Fon:
        return CatalogueMenu::FonActions;
    case ColumnKind::Active:
        break;
    }
    return CatalogueMenu::ActiveActions;
}

// Appends an auto-raised tool button to strip's layout, which must already exist.
QToolButton *stripButton(QWidget *strip, const QString &caption, const char *name, bool toggle)
{
    auto *button = new QToolButton(strip);
    button->setObjectName(name);
    button->setText(caption);
    button->setCheckable(toggle);
    button->setAutoRaise(true);
    strip->layout()->addWidget(button);
    return button;
}

} // namespace

TFrEventsEditor::TFrEventsEditor(ProjectDocument &document, UserPrompts &prompts,
                                 std::function<bool()> saveProject, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_prompts(prompts)
    , m_saveProject(std::move(saveProject))
    , m_model(new EventsModel(document.project(), this))
{
    setObjectName("TFrEventsEditor");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *title = new QLabel("Управление событиями", this);
    title->setObjectName("eventsTitle");
    title->setStyleSheet("QLabel { background: #4a6fa5; color: white; font-weight: bold; "
                         "padding: 3px; }");
    layout->addWidget(title);
    auto *strip = new QWidget(this);
    strip->setLayout(new QHBoxLayout);
    strip->layout()->setContentsMargins(2, 2, 2, 2);
    buildToolStrip(strip);
    layout->addWidget(strip);
    // Stays hidden until showTable finds objects that have no column.
    m_columnsNote = new QLabel(this);
    m_columnsNote->setObjectName("columnsNote");
    m_columnsNote->hide();
    layout->addWidget(m_columnsNote);

    m_grid = new QTableView(this);
    m_grid->setObjectName("eventsGrid");
    m_grid->setModel(m_model);
    // The custom header reads its glyphs from m_model, which the initializer list has already
    // created.
    m_grid->setHorizontalHeader(new EventsHeader(*m_model, m_grid));
    m_grid->setItemDelegate(new EventsDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row takes EventGridLayout::rowHeight rather than a height measured from its contents.
    m_grid->verticalHeader()->setDefaultSectionSize(EventGridLayout::rowHeight);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; clicks open menus instead.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    QFont bold = m_grid->font();
    bold.setBold(true);
    bold.setStretch(QFont::SemiCondensed);
    m_grid->setFont(bold);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter turns Return/Enter, Copy and Paste on the grid into cell commands (see
    // eventFilter).
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &QTableView::clicked, this, &TFrEventsEditor::cellClicked);
    connect(m_grid, &QTableView::doubleClicked, this, &TFrEventsEditor::changeAt);
    // A right-click anywhere in the grid opens the chooser's first general-conditions menu rather
    // than a cell menu.
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        m_chooser->menu(CatalogueMenu::GeneralConditions1)
            ->popup(m_grid->viewport()->mapToGlobal(at));
    });

    m_chooser = new TfrNewEvent(this);
    m_chooser->hide();
    connect(m_chooser, &TfrNewEvent::itemChosen, this, &TFrEventsEditor::conditionChosen);
    // Esc puts the chooser away without a condition, as it does a menu.
    auto *closeChooser = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WidgetWithChildrenShortcut makes Esc act only while focus is inside this editor.
    closeChooser->setContext(Qt::WidgetWithChildrenShortcut);
    connect(closeChooser, &QShortcut::activated, m_chooser, &QWidget::hide);
    buildMenus();
    buildGroupsPanel();

    // Every document change that could alter rows, texts or columns ends in showTable.
    connect(&m_document, &ProjectDocument::eventsChanged, this, &TFrEventsEditor::showTable);
    // Texts may name a level that goes or comes.
    connect(&m_document, &ProjectDocument::levelsChanged, this, &TFrEventsEditor::showTable);
    // The column glyphs show the definitions' pictures.
    const auto picturesChanged = [this] {
        m_model->forgetGlyphs();
        showTable();
    };
    connect(&m_document, &ProjectDocument::definitionsChanged, this, picturesChanged);
    connect(&m_document, &ProjectDocument::definitionChanged, this, picturesChanged);
    connect(&m_document, &ProjectDocument::cellsChanged, this, picturesChanged);
    // A new project makes the open chooser and the current event stale, so both are dropped and
    // the glyphs are rebuilt.
    connect(&m_document, &ProjectDocument::projectReplaced, this, [this] {
        m_chooser->hide();
        m_currentEvent = 0;
        m_model->forgetGlyphs();
        showTable();
    });
    // Revisiting an event edit selects that event's row; other kinds of place are ignored here.
    connect(&m_document, &ProjectDocument::editRevisited, this, [this](const EditPlace &place) {
        if (place.kind == EditPlace::Event && place.number >= 1)
            selectEvent(place.number);
    });
    // The first showTable sets the columns and their widths.
    showTable();
}

TFrEventsEditor::~TFrEventsEditor() = default;

void TFrEventsEditor::buildToolStrip(QWidget *strip)
{
    QToolButton *newEvent = stripButton(strip, "Новое событие", "newEvent", false);
    QToolButton *deleteLast = stripButton(strip, "Удалить последнее", "deleteLastEvent", false);
    QToolButton *general = stripButton(strip, "Общие столбцы", "generalColumns", true);
    QToolButton *otherwise = stripButton(strip, "else", "elseSwitch", true);
    QToolButton *groups = stripButton(strip, "группы", "groups", true);
    static_cast<QHBoxLayout *>(strip->layout())->addStretch(1);
    m_tools = {newEvent, deleteLast, general, otherwise, groups};
    connect(newEvent, &QToolButton::clicked, this, [this] {
        // The limit only blocks opening the chooser. When the chooser is already shown, the click
        // still goes through so that openChooser hides it.
        if (m_document.project().eventCount >= maxEvents && m_chooser->isHidden()) {
            emit statusMessage(QString::fromStdString(message(Msg::TooManyEvents, maxEvents)));
            return;
        }
        openChooser(ChooserMode::New);
    });
    connect(deleteLast, &QToolButton::clicked, this,
            [this] { attempt([this] { m_document.deleteLastEvent(); }); });
    // Toggling the general columns swaps the object columns for general ones, so the table is
    // shown anew.
    connect(general, &QToolButton::toggled, this, &TFrEventsEditor::showTable);
    connect(groups, &QToolButton::clicked, this, &TFrEventsEditor::toggleGroupsPanel);
}

void TFrEventsEditor::buildMenus()
{
    m_conditionMenu = new QMenu(this);
    m_conditionMenu->setObjectName("conditionMenu");
    // The first two entries open the chooser in ChooserMode::Dob and ChooserMode::Izm;
    // conditionChosen later hands that mode to storeCondition.
    connect(m_conditionMenu->addAction("добавить условие"), &QAction::triggered, this,
            [this] { openChooser(ChooserMode::Dob); });
    connect(m_conditionMenu->addAction("заменить условие"), &QAction::triggered, this,
            [this] { openChooser(ChooserMode::Izm); });
    connect(m_conditionMenu->addAction("Изменить…"), &QAction::triggered, this,
            [this] { changeCondition(m_currentEvent); });

    m_groupMenu = new QMenu(this);
    m_groupMenu->setObjectName("groupMenu");
    // The group actions are made once with empty captions; aboutToShow fills in the current names,
    // so renames appear without rebuilding the menu.
    for (int group = 1; group <= groupCount; ++group) {
        connect(m_groupMenu->addAction(QString()), &QAction::triggered, this, [this, group] {
            attempt([this, group] { m_document.setEventGroup(m_currentEvent, group); });
        });
    }
    connect(m_groupMenu, &QMenu::aboutToShow, this, [this] {
        const QList<QAction *> entries = m_groupMenu->actions();
        // entries[group - 1] relies on the menu holding exactly the groupCount actions added
        // above, in that order.
        for (int group = 1; group <= groupCount; ++group)
            entries[group - 1]->setText(
                QString::fromStdString(m_document.project().groupNames[group]));
    });

    m_rowMenu = new QMenu(this);
    m_rowMenu->setObjectName("rowMenu");
    connect(m_rowMenu->addAction("Вверх"), &QAction::triggered, this,
            [this] { attempt([this] { m_document.moveEventUp(m_currentEvent); }); });
    connect(m_rowMenu->addAction("Вниз"), &QAction::triggered, this,
            [this] { attempt([this] { m_document.moveEventDown(m_currentEvent); }); });
    // Copying keeps a whole TEvent by value; pasteEvent later inserts it after the current event.
    connect(m_rowMenu->addAction("Копировать"), &QAction::triggered, this, [this] {
        if (m_currentEvent >= 1 && m_currentEvent <= m_document.project().eventCount)
            m_copiedEvent = m_document.project().events[m_currentEvent];
    });
    connect(m_rowMenu->addAction("Вставить"), &QAction::triggered, this,
            &TFrEventsEditor::pasteEvent);
    connect(m_rowMenu->addAction("Удалить событие"), &QAction::triggered, this,
            [this] { attempt([this] { m_document.deleteEvent(m_currentEvent); }); });

    m_actionList = new QMenu(this);
    m_actionList->setObjectName("actionList");
    // The filter lets Delete remove the highlighted action from this list.
    m_actionList->installEventFilter(this);
    // One "Новое действие" menu is built for each catalogue action menu from SpecialActions
    // onward, in enum order. Each is built once and then added to the action list whenever that
    // list is shown.
    for (size_t i = 0; i < m_actionMenus.size(); ++i) {
        m_actionMenus[i] = new QMenu("Новое действие", this);
        fillCatalogueMenu(m_actionMenus[i],
                          CatalogueMenu(int(CatalogueMenu::SpecialActions) + int(i)),
                          [this](const CatalogueEntry &entry) { actionChosen(entry); });
    }
}

void TFrEventsEditor::buildGroupsPanel()
{
    m_groupsPanel = new QWidget(this);
    m_groupsPanel->setObjectName("groupsPanel");
    m_groupsPanel->setAutoFillBackground(true);
    m_groupsPanel->hide();
    // The state is shared so the row and column buttons' lambdas can keep their toggle state after
    // this function returns. Slot 0 is unused, so the indexes match the 1-based numbers.
    auto rowStates = std::make_shared<std::array<bool, groupCount + 1>>();
    auto columnStates = std::make_shared<std::array<bool, groupsPanelLevels + 1>>();
    // boxes[i] holds group i's boxes, with level j's box at index j-1; boxes[0] stays empty.
    std::vector<std::vector<QCheckBox *>> boxes(groupCount + 1);
    for (int i = 1; i <= groupCount; ++i) {
        auto *name = new QLineEdit(m_groupsPanel);
        // The panel is laid out by hand: group i sits at y = 25·i (group 2 at y 50), and level j's
        // box sits at x = 20·j + 150.
        name->setGeometry(35, 25 * i, 110, 21);
        name->setObjectName(QString("groupName%1").arg(i));
        // The rename is sent when editing ends; an Error from it becomes a status message.
        connect(name, &QLineEdit::editingFinished, this, [this, i, name] {
            attempt([&] { m_document.renameGroup(i, name->text().toStdString()); });
        });
        FieldUndoKeys::storesWhenLeft(name);
        m_groupNames[size_t(i - 1)] = name;
        for (int j = 1; j <= groupsPanelLevels; ++j) {
            auto *box = new QCheckBox(m_groupsPanel);
            box->setGeometry(20 * j + 150, 25 * i + 2, 16, 16);
            // The boxes and level buttons start hidden; toggleGroupsPanel shows as many level
            // columns as the project has levels, up to the limit.
            box->hide();
            boxes[size_t(i)].push_back(box);
        }
    }
    for (int i = 1; i <= groupCount; ++i) {
        auto *row = new QPushButton(QString::number(i), m_groupsPanel);
        row->setGeometry(10, 25 * i, 20, 21);
        const std::vector<QCheckBox *> rowBoxes = boxes[size_t(i)];
        // A row button flips its own remembered state and sets all of its row's boxes to it. The
        // first click therefore checks them all and the second unchecks them, whatever the column
        // buttons did in between.
        connect(row, &QPushButton::clicked, this, [rowStates, i, rowBoxes] {
            (*rowStates)[size_t(i)] = !(*rowStates)[size_t(i)];
            for (QCheckBox *box : rowBoxes)
                box->setChecked((*rowStates)[size_t(i)]);
        });
    }
    for (int j = 1; j <= groupsPanelLevels; ++j) {
        auto *column = new QPushButton(QString::number(j), m_groupsPanel);
        column->setGeometry(20 * j + 150, 7, 20, 20);
        column->hide();
        std::vector<QCheckBox *> columnBoxes;
        for (int i = 1; i <= groupCount; ++i)
            columnBoxes.push_back(boxes[size_t(i)][size_t(j - 1)]);
        connect(column, &QPushButton::clicked, this, [columnStates, j, columnBoxes] {
            (*columnStates)[size_t(j)] = !(*columnStates)[size_t(j)];
            for (QCheckBox *box : columnBoxes)
                box->setChecked((*columnStates)[size_t(j)]);
        });
        // For each level, m_levelColumns receives its button and then its groupCount boxes, which
        // is the groupCount+1 stride that toggleGroupsPanel divides by.
        m_levelColumns.push_back(column);
        for (QCheckBox *box : columnBoxes)
            m_levelColumns.push_back(box);
    }
}

QMenu *TFrEventsEditor::actionMenu(CatalogueMenu which) const
{
    // This undoes the indexing used in buildMenus; at() throws for a menu before SpecialActions or
    // past the array.
    return m_actionMenus.at(size_t(int(which) - int(CatalogueMenu::SpecialActions)));
}

const EventGridLayout &TFrEventsEditor::layout() const
{
    return m_model->layout();
}

void TFrEventsEditor::setObjectsMode(ObjectKind mode)
{
    m_objectsMode = mode;
    showTable();
}

void TFrEventsEditor::showTable()
{
    const Project &project = m_document.project();
    // The count is read before refresh so that a change in the number of columns can be detected.
    const int columnsBefore = m_model->columnCount();
    const EventGridLayout layout = eventGridLayout(
        project, toolButton(EventsTool::GeneralColumns)->isChecked(), m_objectsMode);
    m_model->refresh(layout);
    // Widths are set only when the column count changed, or on the first call while column 1 still
    // has width 0; otherwise the existing widths stay.
    if (columnsBefore != layout.columnCount() || m_grid->columnWidth(1) == 0) {
        for (int column = 0; column < layout.columnCount(); ++column)
            m_grid->setColumnWidth(column, EventGridLayout::columnWidth(column));
    }
    m_columnsNote->setVisible(layout.objectsWithoutColumn > 0);
    if (layout.objectsWithoutColumn > 0) {
        // Example: with 50 object columns and 3 objects beyond them, the note names objects 51 to
        // 53.
        const int first = layout.objectColumns + 1;
        m_columnsNote->setText(QString::fromStdString(
            message(Msg::ObjectsWithoutColumns, first, first + layout.objectsWithoutColumn - 1,
                    maxActionObjects)));
    }
    // An event removed from the end is no longer current; 0 means that no event is current.
    if (m_currentEvent > project.eventCount)
        m_currentEvent = 0;
}

void TFrEventsEditor::selectEvent(int event)
{
    if (event < 1 || event > m_document.project().eventCount)
        return;
    m_currentEvent = event;
    // The current column is kept, but it is at least column 1 (the condition), so a grid with no
    // current index selects the condition cell.
    const int column = std::max(m_grid->currentIndex().column(), 1);
    m_grid->setCurrentIndex(m_model->index(event - 1, column));
}

void TFrEventsEditor::attempt(const std::function<void()> &operation)
{
    // Only Error is caught; any other exception propagates to the caller.
    try {
        operation();
    } catch (const Error &error) {
        emit statusMessage(QString::fromStdString(error.what()));
    }
}

QPoint TFrEventsEditor::besideCell(const QModelIndex &index) const
{
    // Returns the global position of the cell's top-right corner, where the action list pops up.
    return m_grid->viewport()->mapToGlobal(m_grid->visualRect(index).topRight());
}

void TFrEventsEditor::cellClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_currentEvent = index.row() + 1;
    // The open action list and its cell are dropped first, so a later choice from the old list
    // cannot act on this cell.
    m_actionList->hide();
    m_actionCell.reset();
    const QPoint beside = m_grid->viewport()->mapToGlobal(m_grid->visualRect(index).bottomLeft());
    // Column 0 opens the row menu, column 1 the condition menu, column 2 the group menu, and any
    // other column the action list. Each acts on the m_currentEvent set above.
    switch (index.column()) {
    case 0:
        m_rowMenu->popup(beside);
        return;
    case 1:
        m_conditionMenu->popup(beside);
        return;
    case 2:
        m_groupMenu->popup(beside);
        return;
    default:
        showActionList(index);
        return;
    }
}

void TFrEventsEditor::showActionList(const QModelIndex &index)
{
    // A column without an action cell leaves m_actionCell empty and shows nothing.
    m_actionCell = layout().cell(index.row() + 1, index.column());
    if (!m_actionCell)
        return;
    m_actionList->clear();
    const std::vector<EventItem> actions = cellActions(m_document.project(), *m_actionCell);
    // Each existing action becomes a submenu titled with its text, holding "Изменить…" and
    // "Удалить"; position is its 1-based place in the cell.
    for (size_t k = 0; k < actions.size(); ++k) {
        QMenu *entry = m_actionList->addMenu(QString::fromStdString(actions[k].text));
        entry->setAttribute(Qt::WA_DeleteOnClose, false);
        const int position = int(k) + 1;
        entry->menuAction()->setProperty(positionProperty, position);
        // m_actionCell is checked again when the entry fires, because a click on another cell may
        // have reset it in the meantime.
        connect(entry->addAction("Изменить…"), &QAction::triggered, this, [this, position] {
            if (m_actionCell)
                changeAction(*m_actionCell, position);
        });
        connect(entry->addAction("Удалить"), &QAction::triggered, this,
                [this, position] { deleteListedAction(position); });
    }
    // The cell's shared menu of new actions, chosen by actionMenuOf, is added last.
    m_actionList->addMenu(actionMenu(actionMenuOf(*m_actionCell)));
    m_actionList->popup(besideCell(index));
}

void TFrEventsEditor::deleteListedAction(int position)
{
    // Does nothing when no cell is listed; position is the 1-based place taken from the list
    // entry.
    if (!m_actionCell)
        return;
    const ActionCell cell = *m_actionCell;
    m_actionList->hide();
    attempt([&] { m_document.deleteAction(cell, position); });
}

void TFrEventsEditor::openChooser(ChooserMode mode)
{
    // This works as a toggle: a chooser that is already shown is hidden, whatever mode was asked
    // for.
    if (m_chooser->isVisible()) {
        m_chooser->hide();
        return;
    }
    m_chooser->start(m_document.project());
    m_chooser->setMode(mode);
    // The chooser is placed at the grid's top-left corner and raised above the other children.
    m_chooser->move(m_grid->geometry().topLeft());
    m_chooser->show();
    m_chooser->raise();
}

std::optional<EventItem> TFrEventsEditor::makeItem(const CatalogueEntry &entry, ItemValues values)
{
    // Catalogue entries that do nothing give no item. Otherwise the values get the current level
    // in l, askItemValues fills in the rest (returning false gives no item), and itemTexts turns
    // them into text and code.
    if (doesNothing(entry))
        return std::nullopt;
    values.l = m_document.currentLevel();
    const ItemValuesContext context{m_document.project(), m_prompts, m_saveProject,
                                    &m_lastObjectNumber};
    if (!askItemValues(this, entry, context, values))
        return std::nullopt;
    return itemTexts(entry, values);
}

std::optional<EventItem> TFrEventsEditor::changedItem(const EventItem &item, ItemKind kind)
{
    // The stored text and code are split back into catalogue parts; an empty reading is treated as
    // foreign code.
    std::optional<ItemReading> reading = readItem(item, kind);
    // An expression the builder cannot have made would reopen an empty builder.
    const auto builderMade = [](const ItemPart &part) {
        return part.entry->dialog != ValueDialog::ExpressionBuilder ||
               ExpressionBuilder::readBack(part.entry->builderMode, part.values.d, part.values.j);
    };
    // Example: a condition read as two parts, one of which is an expression-builder part whose
    // values readBack rejects, is refused as a whole with conditionNotReadable.
    if (!reading || !std::all_of(reading->parts.begin(), reading->parts.end(), builderMade)) {
        m_prompts.showError(kind == ItemKind::Condition ? conditionNotReadable : actionNotReadable);
        return std::nullopt;
    }
    const ItemValuesContext context{m_document.project(), m_prompts, m_saveProject,
                                    &m_lastObjectNumber};
    // Each part is asked in turn, starting from its read values; giving up on any part drops the
    // whole change.
    for (ItemPart &part : reading->parts) {
        if (!askItemValues(this, *part.entry, context, part.values, ValuesStart::FromValues))
            return std::nullopt;
    }
    return readingTexts(*reading);
}

void TFrEventsEditor::changeCondition(int event)
{
    const Project &project = m_document.project();
    if (event < 1 || event > project.eventCount)
        return;
    const TEvent &stored = project.events[event];
    const std::optional<EventItem> condition =
        changedItem({stored.condText, stored.condCode}, ItemKind::Condition);
    // When neither text nor code changed, nothing is stored.
    if (!condition || (condition->text == stored.condText && condition->code == stored.condCode))
        return;
    attempt([&] { m_document.storeCondition(ChooserMode::Izm, event, *condition); });
}

void TFrEventsEditor::changeAction(const ActionCell &cell, int position)
{
    m_actionList->hide();
    const std::vector<EventItem> actions = cellActions(m_document.project(), cell);
    // The position is checked against the cell's actions as they are now, since the list was built
    // earlier.
    if (position < 1 || position > int(actions.size()))
        return;
    const std::optional<EventItem> action =
        changedItem(actions[size_t(position - 1)], ItemKind::Action);
    if (action)
        attempt([&] { m_document.replaceAction(cell, position, *action); });
}

void TFrEventsEditor::changeAt(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_currentEvent = index.row() + 1;
    // The first click of the double-click opened the condition menu, so it is hidden before
    // editing.
    if (index.column() == 1) {
        m_conditionMenu->hide();
        changeCondition(m_currentEvent);
        return;
    }
    const std::optional<ActionCell> cell = layout().cell(index.row() + 1, index.column());
    // Only an action cell holding exactly one action is edited on double-click; cells with none or
    // with several are left to the single-click list.
    if (cell && cellActions(m_document.project(), *cell).size() == 1)
        changeAction(*cell, 1);
}

void TFrEventsEditor::conditionChosen(const CatalogueEntry &entry, int object,
                                      const QString &fonName)
{
    ItemValues values;
    values.n = object;
    values.s = fonName.toStdString();
    // The mode is read before the chooser is hidden; the chooser's object number and fon name seed
    // n and s.
    const ChooserMode mode = m_chooser->mode();
    const std::optional<EventItem> condition = makeItem(entry, values);
    m_chooser->hide();
    if (!condition)
        return;
    attempt([&] {
        const int stored = m_document.storeCondition(mode, m_currentEvent, *condition);
        // Only a stored event number of 1 or more is selected.
        if (stored >= 1)
            selectEvent(stored);
    });
}

void TFrEventsEditor::actionChosen(const CatalogueEntry &entry)
{
    // Acts only while an action list's cell is set.
    if (!m_actionCell)
        return;
    const ActionCell cell = *m_actionCell;
    ItemValues values;
    values.n = cell.object;
    // Fon columns also pass the object's name as s; active and general columns pass only the
    // object number.
    if (cell.kind == ColumnKind::Fon)
        values.s = m_document.project().fonObjects[cell.object].name;
    const std::optional<EventItem> action = makeItem(entry, values);
    if (!action)
        return;
    // The else toggle decides whether the new action is added to the else branch.
    const bool otherwise = toolButton(EventsTool::Else)->isChecked();
    attempt([&] { m_document.addAction(cell, *action, otherwise); });
}

void TFrEventsEditor::copyCell()
{
    const std::optional<ActionCell> cell =
        layout().cell(m_grid->currentIndex().row() + 1, m_grid->currentIndex().column());
    // Nothing is copied unless the current index is valid and maps to an action cell.
    if (!cell || !m_grid->currentIndex().isValid())
        return;
    m_copiedFrom = cell;
    // The cell's actions are copied by value, together with the cell they came from, which
    // pasteCell checks.
    m_copiedActions = cellActions(m_document.project(), *cell);
}

void TFrEventsEditor::pasteCell()
{
    const std::optional<ActionCell> cell =
        layout().cell(m_grid->currentIndex().row() + 1, m_grid->currentIndex().column());
    if (!cell || !m_grid->currentIndex().isValid())
        return;
    if (!m_copiedFrom) {
        emit statusMessage(QString::fromStdString(message(Msg::NothingCopied)));
        return;
    }
    // The copied texts name their object: they only make sense in its column.
    if (m_copiedFrom->kind != cell->kind || m_copiedFrom->object != cell->object) {
        emit statusMessage(QString::fromStdString(message(Msg::PasteIntoOtherObject)));
        return;
    }
    // All the copied actions are handed over in one call.
    attempt([&] { m_document.pasteActions(*cell, m_copiedActions); });
}

void TFrEventsEditor::pasteEvent()
{
    if (!m_copiedEvent) {
        emit statusMessage(QString::fromStdString(message(Msg::NothingCopied)));
        return;
    }
    // Example: with 10 events and current event 4, the copy goes in at 5; with no current event
    // (0), it goes in at 1.
    const int at = std::min(m_currentEvent, m_document.project().eventCount) + 1;
    attempt([&] { m_document.insertEvent(at, *m_copiedEvent); });
}

void TFrEventsEditor::toggleGroupsPanel()
{
    const Project &project = m_document.project();
    // At most groupsPanelLevels level columns are shown; for example, 55 levels show 40, and 12
    // levels show 12.
    const int levels = std::min(project.levelCount, groupsPanelLevels);
    // Per level: its column button and its ten boxes.
    constexpr size_t perLevel = groupCount + 1;
    for (size_t i = 0; i < m_levelColumns.size(); ++i)
        m_levelColumns[i]->setVisible(int(i / perLevel) < levels);
    for (int group = 1; group <= groupCount; ++group)
        m_groupNames[size_t(group - 1)]->setText(QString::fromStdString(project.groupNames[group]));
    // The width allows 20 per level plus 200 for the number buttons and name fields; the height
    // allows 25 per group row plus the header row.
    m_groupsPanel->setGeometry(0, m_grid->geometry().top(), 20 * levels + 200,
                               25 * (groupCount + 1) + 4);
    // The panel follows the groups button's checked state, which each click has already flipped,
    // so each click shows or hides the panel.
    m_groupsPanel->setVisible(toolButton(EventsTool::Groups)->isChecked());
    m_groupsPanel->raise();
}

bool TFrEventsEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Delete in the action list removes the highlighted action. A highlighted entry without a
    // position, such as the new-action menu, is passed on.
    if (watched == m_actionList && key->key() == Qt::Key_Delete) {
        const QAction *active = m_actionList->activeAction();
        const QVariant position = active ? active->property(positionProperty) : QVariant();
        if (position.isValid()) {
            deleteListedAction(position.toInt());
            return true;
        }
        return false;
    }
    if (watched != m_grid)
        return QWidget::eventFilter(watched, event);
    // Return or Enter behaves as a click on the current cell.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        cellClicked(m_grid->currentIndex());
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        copyCell();
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        pasteCell();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrEventsEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps an open chooser pinned to the grid's top-left corner as the editor resizes.
    if (m_chooser->isVisible())
        m_chooser->move(m_grid->geometry().topLeft());
}

} // namespace zor::gui
