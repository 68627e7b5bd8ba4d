#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "cellstroke.h"
#include "definitionedit.h"
#include "editing/definitiondefaults.h"
#include "editing/definitionsstate.h"
#include "editing/eventsstate.h"
#include "editing/levelsstate.h"
#include "editing/mappicturelimits.h"
#include "editing/maprendering.h"
#include "editing/pathgeometry.h"
#include "editing/placementsizes.h"
#include "editing/spriteframes.h"
#include "events/renumberedevents.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "projectedit.h"

#include <QUndoStack>

#include <algorithm>
#include <optional>

namespace zor::gui {
namespace {

// Runs `change` with `level` as the current level, for the model operations that work on the
// level open in the canvas; the view's own current level is left as it was.
template<typename Change>
void atLevel(Project &project, int level, Change change)
{
    struct Restore
    {
        Project &project;
        int level;
        ~Restore() { project.currentLevel = level; }
    } restore{project, project.currentLevel};
    project.currentLevel = level;
    change();
}

bool isSlot(int slot)
{
    return slot >= 1 && slot <= maxDefinitions;
}

EditPlace placeOf(ObjectKind kind, int slot)
{
    return {kind == ObjectKind::Fon ? EditPlace::Fon : EditPlace::Active, slot};
}

ReferenceKind referenceKind(ObjectKind kind)
{
    return kind == ObjectKind::Fon ? ReferenceKind::Fon : ReferenceKind::Active;
}

// Of two neighbours that swap, the one that is not `moved`.
int otherOf(int upper, int moved)
{
    return moved == upper ? upper + 1 : upper;
}

int definitionCount(const Project &project, ObjectKind kind)
{
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

int placementCount(const Project &project, ObjectKind kind, int level)
{
    return kind == ObjectKind::Fon ? project.levelFon[level].fonPlacedCount
                                   : project.levelActive[level].activePlacedCount;
}

// The MIDlet's name, vendor, version and icon, saved for undo.
struct MidletIdentity
{
    std::string name;
    std::string vendor;
    std::string version;
    std::string icon;

    static MidletIdentity of(const Project &project)
    {
        return {project.midletName, project.midletVendor, project.midletVersion,
                project.midletIcon};
    }
    void restore(Project &project) const
    {
        project.midletName = name;
        project.midletVendor = vendor;
        project.midletVersion = version;
        project.midletIcon = icon;
    }
    bool operator==(const MidletIdentity &) const = default;
};

// The ten group names, saved for undo.
struct GroupNames
{
    Table<std::string, 1, groupCount> names;

    static GroupNames of(const Project &project) { return {project.groupNames}; }
    void restore(Project &project) const { project.groupNames = names; }
};

// One cell's actions, saved for undo: an action step keeps what its cell holds rather than
// its whole event.
struct CellActions
{
    ActionCell cell;
    std::vector<EventItem> actions;

    void restore(Project &project) const
    {
        for (int k = int(cellActions(project, cell).size()); k >= 1; --k)
            deleteAction(project, cell, k);
        appendActions(project, cell, actions);
    }
};

const char *placementKindText(ObjectKind kind)
{
    return kind == ObjectKind::Fon ? "fon" : "active";
}

bool isPathNumber(int path)
{
    return path >= 0 && path <= maxPaths;
}

// One trajectory of a level, saved for undo.
struct PathState
{
    int level = 0;
    int path = 0;
    Trajectory trajectory;

    void restore(Project &project) const { project.paths[level][path] = trajectory; }
};

} // namespace

ProjectDocument::ProjectDocument(std::string homeFolder, QObject *parent)
    : QObject(parent)
    , m_homeFolder(std::move(homeFolder))
    , m_undoStack(new QUndoStack(this))
{
    m_project = startupProject(NewProjectKind::Menu);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &ProjectDocument::updateModified);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ProjectDocument::updateModified);
}

ProjectDocument::~ProjectDocument()
{
    // The steps refer to the document; they go before it.
    m_undoStack->clear();
}

std::filesystem::path ProjectDocument::projectFile() const
{
    return m_project->projectFile;
}

bool ProjectDocument::isModified() const
{
    return m_modifiedWithoutStep || !m_undoStack->isClean();
}

void ProjectDocument::updateModified()
{
    if (isModified() == m_modified)
        return;
    m_modified = isModified();
    emit modifiedChanged(m_modified);
}

void ProjectDocument::replaceProject(std::unique_ptr<Project> project)
{
    // The project object stays the same, so that what views hold of project() stays valid.
    *m_project = std::move(*project);
    m_undoStack->clear();
    m_modifiedWithoutStep = false;
    setCurrentObject(0);
    emit projectReplaced();
    emit currentLevelChanged(m_project->currentLevel);
    updateModified();
}

std::unique_ptr<Project> ProjectDocument::startupProject(NewProjectKind kind) const
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, m_homeFolder);
    if (kind == NewProjectKind::Toolbar)
        newProjectFromToolbar(*project);
    project->bgColor = m_settings.bgColor;
    project->jdkPath = m_settings.jdkPath;
    project->wtkPath = m_settings.wtkPath;
    return project;
}

void ProjectDocument::newProject(NewProjectKind kind)
{
    replaceProject(startupProject(kind));
}

std::unique_ptr<Project> ProjectDocument::readFile(const std::filesystem::path &file) const
{
    // A fresh project, so that nothing of the previous one shows through the rows the file
    // does not fill.
    std::unique_ptr<Project> read = startupProject(NewProjectKind::Menu);
    loadProject(*read, file);
    normaliseDefinitions(*read);
    refreshPlacementSizes(*read);
    return read;
}

void ProjectDocument::openFile(const std::filesystem::path &file)
{
    replaceProject(readFile(file));
}

void ProjectDocument::saveTo(const std::filesystem::path &file)
{
    saveProject(*m_project, file);
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    m_project->projectFile = absolute.string();
    m_project->projectDir = absolute.parent_path().string();
    markSaved();
    emit projectValuesChanged();
}

void ProjectDocument::markModified()
{
    m_modifiedWithoutStep = true;
    updateModified();
}

void ProjectDocument::markSaved()
{
    m_modifiedWithoutStep = false;
    m_undoStack->setClean();
    updateModified();
}

void ProjectDocument::applySettings(const Settings &settings)
{
    m_settings = settings;
    // The project file stores the background colour once per level.
    if (m_project->bgColor != settings.bgColor && m_project->levelCount > 0)
        m_modifiedWithoutStep = true;
    m_project->bgColor = settings.bgColor;
    m_project->jdkPath = settings.jdkPath;
    m_project->wtkPath = settings.wtkPath;
    emit projectValuesChanged();
    updateModified();
}

void ProjectDocument::setCurrentLevel(int level)
{
    if (m_project->currentLevel == level)
        return;
    m_project->currentLevel = level;
    emit currentLevelChanged(level);
}

void ProjectDocument::setClickedLevel(int level)
{
    m_project->clickedLevel = level;
}

void ProjectDocument::setSelectedLevel(int level)
{
    m_project->selectedLevel = level;
}

void ProjectDocument::setCurrentObject(int object)
{
    if (m_currentObject == object)
        return;
    m_currentObject = object;
    emit currentObjectChanged(object);
}

void ProjectDocument::setZoom(int zoom)
{
    if (m_zoom == zoom)
        return;
    m_zoom = zoom;
    emit zoomChanged(zoom);
}

void ProjectDocument::setLayerFilter(int layer)
{
    if (m_layerFilter == layer)
        return;
    m_layerFilter = layer;
    emit layerFilterChanged(layer);
}

void ProjectDocument::setSaveAsk(bool ask)
{
    m_project->saveAsk = ask;
}

void ProjectDocument::armPlacement(ObjectKind kind, int object)
{
    const int level = m_project->currentLevel;
    if (!isLevel(level) || !isDefinition(kind, object))
        return;
    Tfon &fon = m_project->levelFon[level];
    Tactive &active = m_project->levelActive[level];
    fon.placePending = false;
    active.placePending = false;
    if (kind == ObjectKind::Fon) {
        fon.placePending = true;
        fon.pendingLabel = m_project->fonObjects[object].name;
    } else {
        active.placePending = true;
        active.pendingLabel = m_project->activeObjects[object].name;
    }
    m_placeObject = object;
    emit placementArmed(level);
}

int ProjectDocument::nextGesture()
{
    return ++m_lastGesture;
}

void ProjectDocument::pushDone(const QString &text, EditPlace place, ProjectEdit::Step redo,
                               ProjectEdit::Step undo, ProjectEdit::Announce changes,
                               std::optional<EditPlace> undoPlace)
{
    m_undoStack->push(new ProjectEdit(*this, text, place, undoPlace.value_or(place),
                                      std::move(redo), std::move(undo), std::move(changes)));
}

void ProjectDocument::pushRenumbered(const QString &text, EditPlace place, ProjectEdit::Step redo,
                                     ProjectEdit::Step undo, ProjectEdit::Announce changes,
                                     const NumberChange &numbers)
{
    auto rewrite = std::make_shared<const RenumberedEvents>(*m_project, numbers.renumbering);
    pushDone(
        text, place,
        [redo = std::move(redo), rewrite](Project &project) {
            redo(project);
            rewrite->redo(project);
        },
        [undo = std::move(undo), rewrite](Project &project) {
            rewrite->undo(project);
            undo(project);
        },
        [changes = std::move(changes)](ProjectDocument &document) {
            changes(document);
            emit document.eventsChanged();
        },
        numbers.undoPlace);
}

template<typename State, typename Capture, typename Change>
void ProjectDocument::editStates(const QString &text, EditPlace place, Capture capture,
                                 Change change, ProjectEdit::Announce changes,
                                 std::optional<NumberChange> numbers)
{
    auto before = std::make_shared<State>(capture(*m_project));
    change(*m_project);
    auto after = std::make_shared<State>(capture(*m_project));
    ProjectEdit::Step redo = [after](Project &project) { after->restore(project); };
    ProjectEdit::Step undo = [before](Project &project) { before->restore(project); };
    if (numbers)
        pushRenumbered(text, place, std::move(redo), std::move(undo), std::move(changes), *numbers);
    else
        pushDone(text, place, std::move(redo), std::move(undo), std::move(changes));
}

template<typename Change>
void ProjectDocument::editLevels(const QString &text, EditPlace place, std::vector<int> levels,
                                 Change change, ProjectEdit::Announce alsoAnnounce,
                                 std::optional<NumberChange> numbers)
{
    editStates<LevelsState>(
        text, place, [levels](const Project &project) { return LevelsState(project, levels); },
        change,
        [levels, alsoAnnounce](ProjectDocument &document) {
            if (alsoAnnounce)
                alsoAnnounce(document);
            emit document.levelsChanged();
            for (int level : levels)
                emit document.placementsChanged(level);
            emit document.currentLevelChanged(document.project().currentLevel);
        },
        std::move(numbers));
}

template<typename Change>
void ProjectDocument::editDefinitions(const QString &text, EditPlace place, ObjectKind kind,
                                      std::vector<int> slotNumbers, Change change)
{
    editStates<DefinitionsState>(
        text, place,
        [kind, slotNumbers](const Project &project) {
            return DefinitionsState(project, kind, slotNumbers);
        },
        change, [kind](ProjectDocument &document) { document.announceDefinitions(kind); });
}

void ProjectDocument::announceDefinitions(ObjectKind kind)
{
    emit definitionsChanged(kind);
    for (int slot = 1; slot <= definitionCount(*m_project, kind); ++slot)
        emit definitionChanged(kind, slot);
    emit eventsChanged();
    for (int level = 1; level <= m_project->levelCount; ++level)
        emit placementsChanged(level);
}

bool ProjectDocument::isLevel(int level) const
{
    return level >= 1 && level <= m_project->levelCount;
}

bool ProjectDocument::isDefinition(ObjectKind kind, int slot) const
{
    return slot >= 1 && slot <= definitionCount(*m_project, kind);
}

void ProjectDocument::createLevel(const std::string &name, int width, int height)
{
    if (m_project->levelCount >= maxLevels)
        throw Error(message(Msg::TooManyLevels, maxLevels));
    const int level = m_project->levelCount + 1;
    editLevels("Создание уровня", {EditPlace::Level, level}, {level},
               [&name, level, width, height](Project &project) {
                   zor::createLevel(project, name);
                   project.levelWidth[level] = width;
                   project.levelHeight[level] = height;
               });
}

void ProjectDocument::renameLevel(int level, const std::string &name)
{
    if (!isLevel(level) || m_project->levelNames[level] == name)
        return;
    editLevels("Название уровня", {EditPlace::Level, level}, {level},
               [level, &name](Project &project) { project.levelNames[level] = name; });
}

void ProjectDocument::resizeLevel(int level, int width, int height)
{
    if (!isLevel(level) ||
        (m_project->levelWidth[level] == width && m_project->levelHeight[level] == height))
        return;
    editLevels("Размер уровня", {EditPlace::Level, level}, {level},
               [level, width, height](Project &project) {
                   project.levelWidth[level] = width;
                   project.levelHeight[level] = height;
               });
}

void ProjectDocument::setLevelProperties(int level, const std::string &name, int width, int height)
{
    if (!isLevel(level) ||
        (m_project->levelNames[level] == name && m_project->levelWidth[level] == width &&
         m_project->levelHeight[level] == height))
        return;
    editLevels("Свойства уровня", {EditPlace::Level, level}, {level},
               [level, &name, width, height](Project &project) {
                   project.levelNames[level] = name;
                   project.levelWidth[level] = width;
                   project.levelHeight[level] = height;
               });
}

void ProjectDocument::moveLevelUp(int level)
{
    if (isLevel(level) && level >= 2)
        swapLevels(level - 1, level);
}

void ProjectDocument::moveLevelDown(int level)
{
    if (isLevel(level) && level < m_project->levelCount)
        swapLevels(level, level);
}

void ProjectDocument::swapLevels(int upper, int moved)
{
    // Swapping a level with the next is its own inverse: the step keeps nothing of the levels.
    const auto swap = [upper](Project &project) { zor::moveLevelDown(project, upper); };
    swap(*m_project);
    pushRenumbered("Перемещение уровня", {EditPlace::Level, otherOf(upper, moved)}, swap, swap,
                   [upper](ProjectDocument &document) {
                       emit document.numbersSwapped({EditPlace::Level, upper});
                       emit document.levelsChanged();
                       emit document.placementsChanged(upper);
                       emit document.placementsChanged(upper + 1);
                       emit document.currentLevelChanged(document.project().currentLevel);
                   },
                   {Renumbering::swap(ReferenceKind::Level, upper), {EditPlace::Level, moved}});
}

void ProjectDocument::deleteLevel(int level)
{
    if (!isLevel(level))
        return;
    if (m_project->levelCount < 2)
        throw Error(message(Msg::LastLevelStays));
    const int countBefore = m_project->levelCount;
    const EditPlace place{EditPlace::Level, level};
    editLevels(
        "Удаление уровня", place, levelsFrom(level, countBefore),
        [level](Project &project) { zor::deleteLevel(project, level); },
        [place, countBefore](ProjectDocument &document) {
            document.announceRemoval(place, countBefore, document.project().levelCount);
        },
        NumberChange{Renumbering::removal(ReferenceKind::Level, level), place});
}

void ProjectDocument::announceRemoval(const EditPlace &place, int countBefore, int countNow)
{
    if (countNow < countBefore)
        emit numberRemoved(place);
    else
        emit numberInserted(place);
}

void ProjectDocument::clearLevel(int level)
{
    if (!isLevel(level))
        return;
    editLevels("Очистка уровня", {EditPlace::Level, level}, {level},
               [level](Project &project) { clear_ur(project, level); });
}

void ProjectDocument::copyLevel(int from, int to)
{
    if (!isLevel(from) || !isLevel(to) || from == to)
        return;
    editLevels("Копирование уровня", {EditPlace::Level, to}, {to},
               [from, to](Project &project) { copy_ur(project, from, to); });
}

void ProjectDocument::createDefinition(ObjectKind kind, const std::string &name)
{
    const int slot = definitionCount(*m_project, kind) + 1;
    if (slot > maxDefinitions)
        throw Error(message(Msg::TooManyDefinitions, maxDefinitions,
                            kind == ObjectKind::Fon ? "фоновых объектов" : "активных объектов"));
    editDefinitions("Создание объекта", placeOf(kind, slot), kind, {slot},
                    [kind, slot, &name](Project &project) {
                        if (kind == ObjectKind::Fon) {
                            project.fonObjects[slot] = newFon(name);
                            project.fonCount = slot;
                        } else {
                            project.activeObjects[slot] = newActive(name);
                            project.activeCount = slot;
                        }
                    });
}

void ProjectDocument::moveDefinitionUp(ObjectKind kind, int slot)
{
    if (isDefinition(kind, slot) && slot >= 2)
        swapDefinitions(kind, slot - 1, slot);
}

void ProjectDocument::moveDefinitionDown(ObjectKind kind, int slot)
{
    if (isDefinition(kind, slot) && slot < definitionCount(*m_project, kind))
        swapDefinitions(kind, slot, slot);
}

void ProjectDocument::swapDefinitions(ObjectKind kind, int upper, int moved)
{
    const EditPlace place = placeOf(kind, otherOf(upper, moved));
    const NumberChange numbers{Renumbering::swap(referenceKind(kind), upper), placeOf(kind, moved)};
    const auto swap = [kind, upper](Project &project) {
        zor::moveDefinitionDown(project, kind, upper);
    };
    // Across the last slot that carries actions the move empties that slot's action lists, so
    // the step keeps both slots; elsewhere the swap is its own inverse and the step keeps
    // nothing.
    const ProjectEdit::Announce changes = [kind, upper](ProjectDocument &document) {
        emit document.numbersSwapped(placeOf(kind, upper));
        document.announceDefinitions(kind);
    };
    if (upper == maxActionObjects) {
        editStates<DefinitionsState>(
            "Перемещение объекта", place,
            [kind, upper](const Project &project) {
                return DefinitionsState(project, kind, {upper, upper + 1});
            },
            swap, changes, numbers);
        return;
    }
    swap(*m_project);
    pushRenumbered("Перемещение объекта", place, swap, swap, changes, numbers);
}

void ProjectDocument::deleteDefinition(ObjectKind kind, int slot)
{
    if (!isDefinition(kind, slot))
        return;
    auto removed = std::make_shared<std::optional<RemovedDefinition>>();
    const int countBefore = definitionCount(*m_project, kind);
    removed->emplace(*m_project, kind, slot);
    pushRenumbered(
        "Удаление объекта", placeOf(kind, slot),
        [removed, kind, slot](Project &project) { removed->emplace(project, kind, slot); },
        [removed](Project &project) { (*removed)->putBack(project); },
        [kind, slot, countBefore](ProjectDocument &document) {
            document.announceRemoval(placeOf(kind, slot), countBefore,
                                     definitionCount(document.project(), kind));
            document.announceDefinitions(kind);
        },
        {Renumbering::removal(referenceKind(kind), slot), placeOf(kind, slot)});
}

void ProjectDocument::copyDefinition(ObjectKind kind, int from, int to, int level)
{
    if (!isDefinition(kind, from) || !isSlot(to))
        return;
    editDefinitions("Копирование объекта", placeOf(kind, to), kind, {to},
                    [kind, from, to, level](Project &project) {
                        atLevel(project, level, [&] { copy_ob(project, kind, from, to); });
                        retargetCopiedActions(project, kind, from, to);
                    });
}

void ProjectDocument::clearDefinition(ObjectKind kind, int slot, int level)
{
    if (!isSlot(slot))
        return;
    editDefinitions("Очистка объекта", placeOf(kind, slot), kind, {slot},
                    [kind, slot, level](Project &project) {
                        atLevel(project, level, [&] { clear_ob(project, kind, slot); });
                    });
}

void ProjectDocument::paintCell(int object, int row, int column, int tile, int stroke)
{
    if (isDefinition(ObjectKind::Fon, object))
        changeCells("Рисование", object, stroke,
                    zor::paintCell(m_project->fonObjects[object], {column, row}, tile));
}

void ProjectDocument::changeCells(const QString &text, int object, int stroke,
                                  const CellChanges &changes)
{
    if (changes.empty())
        return;
    Tfon1 &map = m_project->fonObjects[object];
    std::optional<CellStroke::MapPicture> pictureBefore;
    if (!mapPictureFitsMap(map))
        pictureBefore = CellStroke::MapPicture{map.mapPicture, map.mapWidth, map.mapHeight};
    applyCellChanges(map, changes);
    std::vector<MapCell> cells;
    cells.reserve(changes.size());
    for (const CellChange &change : changes)
        cells.push_back(change.cell);
    refreshMapPicture(map, cells);
    m_undoStack->push(
        new CellStroke(*this, text, object, stroke, changes, std::move(pictureBefore)));
}

template<typename Change>
void ProjectDocument::editDefinition(const QString &text, ObjectKind kind, int slot, int gesture,
                                     Change change)
{
    if (!isDefinition(kind, slot))
        return;
    const auto edit = [&](auto &record) {
        auto before = record;
        change(record);
        if (record == before)
            return;
        refreshPlacementSizes(*m_project, kind, slot);
        m_undoStack->push(
            new DefinitionEdit(*this, text, kind, slot, std::move(before), record, gesture));
    };
    if (kind == ObjectKind::Fon) {
        if constexpr (std::is_invocable_v<Change, Tfon1 &>)
            edit(m_project->fonObjects[slot]);
    } else if constexpr (std::is_invocable_v<Change, Tactive1 &>) {
        edit(m_project->activeObjects[slot]);
    }
}

void ProjectDocument::renameDefinition(ObjectKind kind, int slot, const std::string &name,
                                       int gesture)
{
    editDefinition("Название объекта", kind, slot, gesture,
                   [&name](auto &record) { record.name = name; });
}

void ProjectDocument::setDefinitionLayer(ObjectKind kind, int slot, int layer, int gesture)
{
    editDefinition("Номер слоя", kind, slot, gesture,
                   [layer](auto &record) { record.layer = layer; });
}

void ProjectDocument::setDefinitionTransparent(ObjectKind kind, int slot, bool transparent)
{
    editDefinition("Прозрачность", kind, slot, 0,
                   [transparent](auto &record) { record.transparent = transparent ? 1 : 0; });
}

void ProjectDocument::setPropertyValue(ObjectKind kind, int slot, int property,
                                       const std::string &value, int gesture)
{
    if (property < 1 || property > propertyCount)
        return;
    editDefinition("Свойство объекта", kind, slot, gesture,
                   [property, &value](auto &record) { record.propValues[property] = value; });
}

void ProjectDocument::createPlacement(ObjectKind kind, int level, int x, int y, int object)
{
    if (!isLevel(level) || !isDefinition(kind, object))
        return;
    if (placementCount(*m_project, kind, level) >= maxPlacements)
        throw Error(message(Msg::TooManyPlacements, maxPlacements));
    editLevels("Размещение объекта", {EditPlace::Level, level}, {level},
               [kind, level, x, y, object](Project &project) {
                   if (kind == ObjectKind::Fon) {
                       const int index = ++project.levelFon[level].fonPlacedCount;
                       project.fonPlaced[level][index] =
                           placedFon(project.fonObjects[object], object, x, y);
                   } else {
                       const int index = ++project.levelActive[level].activePlacedCount;
                       project.activePlaced[level][index] =
                           placedActive(project.activeObjects[object], object, x, y);
                   }
               });
}

void ProjectDocument::movePlacement(ObjectKind kind, int level, int index, int x, int y, int drag)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    dragPosition("Перемещение объекта", PositionDrag::Target::placement(kind, level, index), x, y,
                 drag);
}

void ProjectDocument::dragPosition(const QString &text, const PositionDrag::Target &target, int x,
                                   int y, int drag)
{
    auto [atX, atY] = PositionDrag::coordinates(*m_project, target);
    const PositionDrag::Position from{atX, atY};
    if (from == PositionDrag::Position{x, y})
        return;
    atX = x;
    atY = y;
    m_undoStack->push(new PositionDrag(*this, text, target, drag, from, {x, y}));
}

void ProjectDocument::deletePlacement(ObjectKind kind, int level, int index)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    editLevels("Удаление объекта с уровня", {EditPlace::Level, level}, {level},
               [kind, level, index](Project &project) {
                   atLevel(project, level,
                           [&] { clear_ob(project, index, placementKindText(kind)); });
               });
}

void ProjectDocument::setMidletIdentity(const std::string &name, const std::string &vendor,
                                        const std::string &version, const std::string &icon)
{
    const MidletIdentity wanted{name, vendor, version, icon};
    if (wanted == MidletIdentity::of(*m_project))
        return;
    editStates<MidletIdentity>(
        "Настройки мидлета", {}, &MidletIdentity::of,
        [&wanted](Project &project) { wanted.restore(project); },
        [](ProjectDocument &document) { emit document.projectValuesChanged(); });
}

bool ProjectDocument::isPathPoint(int level, int path, int point) const
{
    return isLevel(level) && isPathNumber(path) && point >= 1 &&
           point <= std::min(m_project->paths[level][path].pointCount, maxPoints);
}

template<typename Change>
void ProjectDocument::editPath(const QString &text, int level, int path, Change change)
{
    editStates<PathState>(
        text, {EditPlace::Level, level},
        [level, path](const Project &project) {
            return PathState{level, path, project.paths[level][path]};
        },
        change, [level](ProjectDocument &document) { emit document.placementsChanged(level); });
}

void ProjectDocument::addPathPoint(int level, int path, int x, int y)
{
    if (!isLevel(level) || !isPathNumber(path))
        return;
    if (m_project->paths[level][path].pointCount >= maxEditedPathPoints)
        throw Error(message(Msg::TooManyPathPoints, path, maxEditedPathPoints));
    editPath("Точка траектории", level, path, [level, path, x, y](Project &project) {
        appendPathPoint(project.paths[level][path], {x, y});
    });
}

void ProjectDocument::movePathPoint(int level, int path, int point, int x, int y, int drag)
{
    if (!isPathPoint(level, path, point))
        return;
    dragPosition("Перемещение точки траектории",
                 PositionDrag::Target::pathPoint(level, path, point), x, y, drag);
}

void ProjectDocument::removeLastPathPoint(int level, int path)
{
    if (!isLevel(level) || !isPathNumber(path) || m_project->paths[level][path].pointCount < 1)
        return;
    editPath("Удаление точки траектории", level, path,
             [level, path](Project &project) { --project.paths[level][path].pointCount; });
}

void ProjectDocument::setPathSuccessor(int level, int path, int point, int which, int successor)
{
    if (!isPathPoint(level, path, point) || which < 1 || which > 3)
        return;
    if (successorField(m_project->paths[level][path], point, which) == successor)
        return;
    editPath("Направление траектории", level, path,
             [level, path, point, which, successor](Project &project) {
                 successorField(project.paths[level][path], point, which) = successor;
             });
}

// Level canvas.

void ProjectDocument::cancelPlacement()
{
    const int level = m_project->currentLevel;
    if (!isLevel(level))
        return;
    Tfon &fon = m_project->levelFon[level];
    Tactive &active = m_project->levelActive[level];
    if (!fon.placePending && !active.placePending)
        return;
    fon.placePending = false;
    active.placePending = false;
    emit placementArmed(level);
}

void ProjectDocument::duplicatePlacement(ObjectKind kind, int level, int index, int x, int y)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    const bool fon = kind == ObjectKind::Fon;
    const int object = fon ? m_project->fonPlaced[level][index].object
                           : m_project->activePlaced[level][index].object;
    if (!isDefinition(kind, object))
        return;
    if (placementCount(*m_project, kind, level) >= maxPlacements)
        throw Error(message(Msg::TooManyPlacements, maxPlacements));
    editLevels("Копирование размещения", {EditPlace::Level, level}, {level},
               [fon, level, index, x, y, object](Project &project) {
                   if (fon) {
                       const std::string label = project.fonPlaced[level][index].label;
                       const int copy = ++project.levelFon[level].fonPlacedCount;
                       project.fonPlaced[level][copy] =
                           placedFon(project.fonObjects[object], object, x, y);
                       project.fonPlaced[level][copy].label = label;
                   } else {
                       const std::string label = project.activePlaced[level][index].label;
                       const int copy = ++project.levelActive[level].activePlacedCount;
                       project.activePlaced[level][copy] =
                           placedActive(project.activeObjects[object], object, x, y);
                       project.activePlaced[level][copy].label = label;
                   }
               });
}

// The event table.

template<typename Change>
void ProjectDocument::editEvents(const QString &text, int row, std::vector<int> events,
                                 Change change)
{
    editStates<EventsState>(
        text, {EditPlace::Event, row},
        [events](const Project &project) { return EventsState(project, events); }, change,
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

template<typename Change>
void ProjectDocument::editCell(const QString &text, const ActionCell &cell, Change change)
{
    editStates<CellActions>(
        text, {EditPlace::Event, cell.event},
        [cell](const Project &project) {
            return CellActions{cell, cellActions(project, cell)};
        },
        change, [](ProjectDocument &document) { emit document.eventsChanged(); });
}

int ProjectDocument::storeCondition(ChooserMode mode, int currentEvent, const EventItem &condition)
{
    if (condition.text.empty())
        return 0;
    const bool newEvent = mode == ChooserMode::New;
    // A refused condition changes nothing and leaves no step.
    const int row = newEvent ? std::min(m_project->eventCount + 1, maxEvents) : currentEvent;
    if (!newEvent && (row < 1 || row > m_project->eventCount))
        throw Error(message(Msg::NoEvent, row));
    int stored = 0;
    editEvents(newEvent ? "Новое событие" : "Условие события", row, {row},
               [&](Project &project) { stored = perevod(project, mode, currentEvent, condition); });
    return stored;
}

void ProjectDocument::addAction(const ActionCell &cell, const EventItem &action, bool elseSwitch)
{
    // A refused action changes nothing and leaves no step.
    editCell("Новое действие", cell,
             [&](Project &project) { metka(project, cell, action, elseSwitch); });
}

void ProjectDocument::deleteAction(const ActionCell &cell, int position)
{
    const int count = int(cellActions(*m_project, cell).size());
    if (position < 1 || position > count)
        return;
    editCell("Удаление действия", cell,
             [&](Project &project) { zor::deleteAction(project, cell, position); });
}

void ProjectDocument::deleteLastEvent()
{
    const int last = m_project->eventCount;
    if (last < 1)
        return;
    editEvents("Удаление последнего события", last, {last},
               [](Project &project) { zor::deleteLastEvent(project); });
}

void ProjectDocument::setEventGroup(int event, int group)
{
    if (event < 1 || event > m_project->eventCount || m_project->events[event].group == group)
        return;
    editEvents("Группа события", event, {event},
               [&](Project &project) { setGroup(project, event, group); });
}

void ProjectDocument::renameGroup(int group, const std::string &name)
{
    if (group < 1 || group > groupCount || m_project->groupNames[group] == name)
        return;
    editStates<GroupNames>(
        "Название группы", {EditPlace::Event, 0}, &GroupNames::of,
        [&](Project &project) { project.groupNames[group] = name; },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::moveEventUp(int event)
{
    if (event >= 2 && event <= m_project->eventCount)
        editEvents("Перемещение события", event - 1, {event - 1, event},
                   [event](Project &project) { swapEvents(project, event - 1); });
}

void ProjectDocument::moveEventDown(int event)
{
    if (event >= 1 && event < m_project->eventCount)
        editEvents("Перемещение события", event + 1, {event, event + 1},
                   [event](Project &project) { swapEvents(project, event); });
}

void ProjectDocument::deleteEvent(int event)
{
    if (event < 1 || event > m_project->eventCount)
        return;
    // The removed event is kept for undo; the step and its undo shift the later ones.
    auto removed = std::make_shared<TEvent>(m_project->events[event]);
    zor::deleteEvent(*m_project, event);
    pushDone(
        "Удаление события", {EditPlace::Event, event},
        [event](Project &project) { zor::deleteEvent(project, event); },
        [event, removed](Project &project) { zor::insertEvent(project, event, *removed); },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::insertEvent(int at, const TEvent &copy)
{
    auto inserted = std::make_shared<TEvent>(copy);
    zor::insertEvent(*m_project, at, *inserted);
    pushDone(
        "Вставка события", {EditPlace::Event, at},
        [at, inserted](Project &project) { zor::insertEvent(project, at, *inserted); },
        [at](Project &project) { zor::deleteEvent(project, at); },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::pasteActions(const ActionCell &cell, const std::vector<EventItem> &actions)
{
    if (actions.empty())
        return;
    editCell("Вставка действий", cell,
             [&](Project &project) { appendActions(project, cell, actions); });
}

// Active objects.

void ProjectDocument::loadActiveStrip(int slot, const Picture &strip)
{
    editDefinition("Картинка объекта", ObjectKind::Active, slot, 0, [&strip](Tactive1 &record) {
        record.sheet = strip;
        record.sheetWidth = strip.width();
        record.sheetHeight = strip.height();
        cutPreview(record);
    });
}

void ProjectDocument::setFrameCount(int slot, int frameCount, int gesture)
{
    if (frameCount < 1)
        return;
    editDefinition("Количество кадров", ObjectKind::Active, slot, gesture,
                   [frameCount](Tactive1 &record) { changeFrameCount(record, frameCount); });
}

void ProjectDocument::setAnimationFrame(int slot, int animSlot, int direction, int animKind,
                                        int frame)
{
    if (animSlot < 1 || animSlot > animSlots || direction < 1 || direction > animDirections ||
        animKind < 1 || animKind > animKinds || frame < 0)
        return;
    editDefinition("Анимационная последовательность", ObjectKind::Active, slot, 0,
                   [=](Tactive1 &record) { record.anim[animSlot][direction][animKind] = frame; });
}

void ProjectDocument::setActiveSpeed(int slot, ActiveSpeed speed, int value, int gesture)
{
    const char *const texts[] = {"Скорость перемещения", "Скорость разгона", "Скорость торможения"};
    editDefinition(texts[int(speed)], ObjectKind::Active, slot, gesture,
                   [speed, value](Tactive1 &record) {
                       (speed == ActiveSpeed::Move    ? record.moveSpeed
                        : speed == ActiveSpeed::Accel ? record.accel
                                                      : record.braking) = value;
                   });
}

void ProjectDocument::setControlKind(int level, int object, int controlKind)
{
    if (!isLevel(level) || object < 1 || object > maxDefinitions ||
        m_project->levelActive[level].controlKind[object] == controlKind)
        return;
    editLevels("Тип управления", {EditPlace::Active, object}, {level},
               [level, object, controlKind](Project &project) {
                   project.levelActive[level].controlKind[object] = controlKind;
               });
}

// Background objects.

template<typename Change>
void ProjectDocument::editMapGeometry(const QString &text, int object, int gesture, Change change)
{
    if (!isDefinition(ObjectKind::Fon, object))
        return;
    Tfon1 changed = m_project->fonObjects[object];
    change(changed);
    checkMapPictureSize(changed);
    editDefinition(text, ObjectKind::Fon, object, gesture, [&change](Tfon1 &record) {
        change(record);
        storeMapPicture(record);
    });
}

void ProjectDocument::loadTileSet(int object, const Picture &tiles)
{
    editMapGeometry("Загрузка картинки", object, 0, [&tiles](Tfon1 &record) {
        record.tilesPicture = tiles;
        record.tilesWidth = tiles.width();
        record.tilesHeight = tiles.height();
        record.mapPicture = Picture();
    });
}

void ProjectDocument::setTileGrid(int object, int columns, int rows, int gesture)
{
    editMapGeometry("Кол-во кадров", object, gesture, [columns, rows](Tfon1 &record) {
        record.tileCols = columns;
        record.tileRows = rows;
    });
}

void ProjectDocument::setMapSize(int object, int columns, int rows, int gesture)
{
    editMapGeometry("Кол-во ячеек", object, gesture, [columns, rows](Tfon1 &record) {
        record.mapCols = columns;
        record.mapRows = rows;
    });
}

void ProjectDocument::setFonKind(int object, int kind)
{
    editDefinition("Тип фона", ObjectKind::Fon, object, 0,
                   [kind](Tfon1 &record) { record.fonKind = kind; });
}

void ProjectDocument::fillRegion(int object, MapCell start, int tile)
{
    if (isDefinition(ObjectKind::Fon, object))
        changeCells("Заливка", object, nextGesture(),
                    zor::fillRegion(m_project->fonObjects[object], start, tile));
}

void ProjectDocument::fillRectangle(int object, MapCell corner, MapCell opposite, int tile)
{
    if (isDefinition(ObjectKind::Fon, object))
        changeCells("Заливка прямоугольника", object, nextGesture(),
                    zor::fillRectangle(m_project->fonObjects[object], corner, opposite, tile));
}

} // namespace zor::gui
