/*
 * Lists the background or the active definitions of the project as checkable thumbnail buttons
 * with name labels in a scrolling column; a pair of tool buttons switches between the two kinds.
 * Entries are made on demand and reused: showEntries grows the list to the kind's count and hides
 * the surplus, and refreshEntry repaints a single entry. Thumbnails are cached per kind and slot
 * until a change to the definition clears them. A click records the slot and pops up the menu
 * whose actions work on that slot, while a double-click opens the definition directly. Signals
 * from the document drive all repainting.
 */
#include "tfrobjects.h"

#include "base/messages.h"
#include "base/rounding.h"
#include "editing/thumbnail.h"
#include "gui/common/artwork.h"
#include "gui/common/columnparts.h"
#include "gui/common/doubleclickfilter.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace zor::gui {
namespace {

constexpr int entryLeft = 7;
constexpr int entryButtonWidth = 140;
constexpr int entryButtonHeight = 60;
constexpr int innerWidth = 155;

// The index into m_modeButtons and m_thumbnails: 0 for background, 1 for active.
size_t indexOf(ObjectKind kind)
{
    return kind == ObjectKind::Fon ? 0 : 1;
}

int countOf(const Project &project, ObjectKind kind)
{
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

// Slots are used directly as indices into the project's arrays, so they must run from 1 to the
// kind's count.
const std::string &nameOf(const Project &project, ObjectKind kind, int slot)
{
    return kind == ObjectKind::Fon ? project.fonObjects[slot].name
                                   : project.activeObjects[slot].name;
}

} // namespace

TfrObjects::TfrObjects(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_group(new QButtonGroup(this))
    , m_menu(new QMenu(this))
{
    setObjectName("TfrObjects");
    auto *modes = new QButtonGroup(this);
    m_modeLabel = new QLabel("Фоновые");
    m_modeLabel->setObjectName("modeLabel");
    m_modeLabel->setAlignment(Qt::AlignCenter);
    m_modeLabel->setStyleSheet(
        "color: red; font-weight: bold; font-family: 'Times New Roman'; font-size: 13px;");
    auto *toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(4, 2, 4, 2);
    for (ObjectKind kind : {ObjectKind::Fon, ObjectKind::Active}) {
        auto *button = new QToolButton;
        const bool fon = kind == ObjectKind::Fon;
        button->setIcon(commandIcon(fon ? CommandPicture::Background : CommandPicture::Active));
        button->setToolTip(fon ? "Фоновые объекты" : "Активные объекты");
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedSize(28, 26);
        // The mode buttons have a group of their own, apart from the entries' group, so checking
        // one unchecks only the other.
        modes->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, kind] { setMode(kind); });
        m_modeButtons[indexOf(kind)] = button;
    }
    // The list starts on background definitions, which matches m_mode's initial value and the
    // label's text.
    m_modeButtons[0]->setChecked(true);
    toolRow->addWidget(m_modeButtons[0]);
    toolRow->addWidget(m_modeLabel, 1);
    toolRow->addWidget(m_modeButtons[1]);

    // Every definition of the kind has its entry; the list scrolls.
    m_inner = new QWidget;
    QScrollArea *scroll = columnScroller(m_inner, innerWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(columnCaption("Объекты"));
    column->addLayout(toolRow);
    column->addWidget(scroll, 1);

    // Only one entry can show as pressed at a time.
    m_group->setExclusive(true);
    // The actions read the slot when they are triggered, not when they are connected, so they work
    // on the entry clicked last.
    const auto selected = [this] { return m_listSelected; };
    connect(m_menu->addAction("Открыть"), &QAction::triggered, this,
            [this, selected] { emit openRequested(m_mode, selected()); });
    m_place = m_menu->addAction("Вынести на экран");
    connect(m_place, &QAction::triggered, this,
            [this, selected] { m_document.armPlacement(m_mode, selected()); });
    m_menu->addSeparator();
    connect(m_menu->addAction("Переместить вверх"), &QAction::triggered, this,
            [this, selected] { m_document.moveDefinitionUp(m_mode, selected()); });
    connect(m_menu->addAction("Переместить вниз"), &QAction::triggered, this,
            [this, selected] { m_document.moveDefinitionDown(m_mode, selected()); });
    m_menu->addSeparator();
    connect(m_menu->addAction("Удалить"), &QAction::triggered, this,
            [this, selected] { emit deleteRequested(m_mode, selected()); });

    for (std::vector<QIcon> &icons : m_thumbnails)
        icons.resize(maxDefinitions + 2);
    connect(&m_document, &ProjectDocument::definitionChanged, this,
            [this](ObjectKind kind, int slot) {
                // The cached thumbnail is dropped for either kind, but only an existing entry of
                // the shown kind is repainted.
                forgetThumbnail(kind, slot);
                if (kind == m_mode && slot <= int(m_entries.size()))
                    refreshEntry(slot);
            });
    connect(&m_document, &ProjectDocument::definitionsChanged, this, [this](ObjectKind kind) {
        if (kind == m_mode)
            showEntries();
    });
    connect(&m_document, &ProjectDocument::projectReplaced, this, [this] {
        // A replaced project makes every cached thumbnail of both kinds stale.
        for (std::vector<QIcon> &icons : m_thumbnails)
            std::fill(icons.begin(), icons.end(), QIcon());
        showEntries();
    });
    showEntries();
}

QToolButton *TfrObjects::modeButton(ObjectKind mode) const
{
    return m_modeButtons[indexOf(mode)];
}

QToolButton *TfrObjects::entryButton(int slot) const
{
    // Hidden surplus entries lie past the count, so they give null here although they still exist.
    if (slot < 1 || slot > countOf(m_document.project(), m_mode))
        return nullptr;
    return m_entries[size_t(slot - 1)].button;
}

QLabel *TfrObjects::entryName(int slot) const
{
    if (slot < 1 || slot > countOf(m_document.project(), m_mode))
        return nullptr;
    return m_entries[size_t(slot - 1)].name;
}

void TfrObjects::setMode(ObjectKind mode)
{
    m_modeButtons[indexOf(mode)]->setChecked(true);
    m_modeLabel->setText(mode == ObjectKind::Fon ? "Фоновые" : "Активные");
    m_mode = mode;
    // The selection belonged to the other kind's list, so it is cleared.
    m_listSelected = 0;
    showEntries();
    emit modeChanged(mode);
}

void TfrObjects::showEntries()
{
    const int count = countOf(m_document.project(), m_mode);
    // Entries only ever grow, and a shorter list hides the rest. For example, a count of 5 after 8
    // hides entries 6 to 8, and their connections and slot numbers stay valid for later reuse.
    while (int(m_entries.size()) < count) {
        const int slot = int(m_entries.size()) + 1;
        Entry entry;
        entry.button = new QToolButton(m_inner);
        entry.button->setCheckable(true);
        entry.button->setIconSize(QSize(thumbnailSize, thumbnailSize));
        // Slot k's button starts (k - 1) * 80 pixels down, so slot 3 starts at y 160.
        entry.button->setGeometry(entryLeft, (slot - 1) * entryHeight, entryButtonWidth,
                                  entryButtonHeight);
        m_group->addButton(entry.button);
        // The entry is the clicked button's own, so a click always names a real definition.
        connect(entry.button, &QToolButton::clicked, this, [this, slot] { clicked(slot); });
        // A double-click first closes the menu that the first click of the pair popped up.
        new DoubleClickFilter(entry.button, [this, slot] {
            m_menu->hide();
            m_listSelected = slot;
            emit openRequested(m_mode, slot);
        });
        entry.name = new QLabel(m_inner);
        m_entries.push_back(entry);
    }
    for (int slot = 1; slot <= int(m_entries.size()); ++slot) {
        const bool shown = slot <= count;
        m_entries[size_t(slot - 1)].button->setVisible(shown);
        m_entries[size_t(slot - 1)].name->setVisible(shown);
        if (shown)
            refreshEntry(slot);
    }
    // The scrolled content is exactly as tall as the visible entries; for example, 4 definitions
    // make it 320 pixels high.
    m_inner->setFixedHeight(count * entryHeight);
}

void TfrObjects::refreshEntry(int slot)
{
    const Entry &entry = m_entries[size_t(slot - 1)];
    // The icon comes from the cache and is rendered only when the cache holds none.
    entry.button->setIcon(thumbnailIcon(slot));
    const Project &project = m_document.project();
    if (m_mode == ObjectKind::Fon) {
        const Tfon1 &fon = project.fonObjects[slot];
        entry.button->setToolTip(QString::fromStdString(
            message(Msg::FonObjectTooltip, fon.name, fon.mapWidth, fon.mapHeight, fon.layer)));
    } else {
        const Tactive1 &active = project.activeObjects[slot];
        entry.button->setToolTip(QString::fromStdString(
            message(Msg::ActiveObjectTooltip, active.name, active.previewWidth,
                    active.previewHeight, active.layer)));
    }
    entry.name->setText(QString::fromStdString(nameOf(project, m_mode, slot)));
    // After adjustSize the label is as wide as its text, which the move below relies on. For
    // example, a 50-pixel name in slot 2 goes to x 55 and y 140, right under its button, which
    // spans y 80 to 140.
    entry.name->adjustSize();
    // Centred on the middle of the entry's button.
    entry.name->move(rnd((70 - entry.name->width()) / 2.0) + 45, slot * entryHeight - 20);
}

const QIcon &TfrObjects::thumbnailIcon(int slot)
{
    QIcon &icon = m_thumbnails[indexOf(m_mode)][size_t(slot)];
    // A null icon has not been made yet; the definition's thumbnail is rendered once and kept
    // until forgetThumbnail clears it.
    if (icon.isNull()) {
        const Project &project = m_document.project();
        const Picture picture = m_mode == ObjectKind::Fon
                                    ? thumbnailOf(project.fonObjects[slot])
                                    : thumbnailOf(project.activeObjects[slot]);
        icon = QIcon(QPixmap::fromImage(toQImage(picture)));
    }
    return icon;
}

void TfrObjects::forgetThumbnail(ObjectKind kind, int slot)
{
    // Slots outside the cache's range are ignored.
    if (slot >= 1 && slot <= maxDefinitions + 1)
        m_thumbnails[indexOf(kind)][size_t(slot)] = QIcon();
}

// Delete acts only while the slot clicked last still names a shown definition. Otherwise
// entryButton's range check gives null, and the key goes on to QWidget.
void TfrObjects::keyPressEvent(QKeyEvent *event)
{
    // The entry buttons leave the key to the list.
    if (event->key() == Qt::Key_Delete && entryButton(m_listSelected))
        emit deleteRequested(m_mode, m_listSelected);
    else
        QWidget::keyPressEvent(event);
}

void TfrObjects::clicked(int slot)
{
    // Only the menu works on the entry: the open editor keeps showing what its tab names.
    m_listSelected = slot;
    // The placement action is enabled only while the current level is from 1 to levelCount.
    const int level = m_document.currentLevel();
    // Without an open level a placement would have nowhere to go.
    m_place->setEnabled(level >= 1 && level <= m_document.project().levelCount);
    QToolButton *button = m_entries[size_t(slot - 1)].button;
    // The menu opens at the lower left corner of the clicked button.
    m_menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

} // namespace zor::gui
