/*
 * Implements the ProjectDocument operations on background and active definitions. Creating,
 * copying and clearing go through editStates with DefinitionsState snapshots of the named slots.
 * Deletion and most moves push a renumbering step that also carries references by number. Field
 * edits go through editDefinition, which pushes a DefinitionEdit, and map cell edits go through
 * changeCells, which pushes a CellStroke. For both of these the project is already changed when
 * the command is pushed, so their first redo only announces.
 */
#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "cellstroke.h"
#include "definitionedit.h"
#include "editing/definitiondefaults.h"
#include "editing/definitionsstate.h"
#include "editing/mappicturelimits.h"
#include "editing/maprendering.h"
#include "editing/spriteframes.h"
#include "model/definitionoperations.h"
#include "projectdocumentsteps.h"

#include <QUndoStack>

#include <optional>
#include <type_traits>

namespace zor::gui {
namespace {

// Only the range 1 to maxDefinitions is checked, not whether the slot holds a definition as
// isDefinition does; copy targets and clearing use this.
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

} // namespace

// The step's state covers only the listed slots of one kind. Its announcement runs the caller's
// extra one first, if one is given, and then announceDefinitions for the kind.
template<typename Change>
void ProjectDocument::editDefinitions(const QString &text, EditPlace place, ObjectKind kind,
                                      const std::vector<int> &slotNumbers, Change change,
                                      const ProjectEdit::Announce &alsoAnnounce)
{
    editStates<DefinitionsState>(
        text, place,
        [kind, slotNumbers](const Project &project) {
            return DefinitionsState(project, kind, slotNumbers);
        },
        change,
        [kind, alsoAnnounce](ProjectDocument &document) {
            if (alsoAnnounce)
                alsoAnnounce(document);
            document.announceDefinitions(kind);
        });
}

void ProjectDocument::createDefinition(ObjectKind kind, const std::string &name)
{
    // The new object goes right after the last one: with 12 objects it takes slot 13. A slot past
    // maxDefinitions is refused with an Error before anything changes.
    const int slot = documentsteps::definitionCount(*m_project, kind) + 1;
    if (slot > maxDefinitions)
        throw Error(message(Msg::TooManyDefinitions, maxDefinitions,
                            kind == ObjectKind::Fon ? "фоновых объектов" : "активных объектов"));
    // Undoing the creation removes the object: what shows it by number lets go of it.
    editDefinitions(
        "Создание объекта", placeOf(kind, slot), kind, {slot},
        [kind, slot, &name](Project &project) {
            if (kind == ObjectKind::Fon) {
                project.fonObjects[slot] = newFon(name);
                project.fonCount = slot;
            } else {
                project.activeObjects[slot] = newActive(name);
                project.activeCount = slot;
            }
        },
        [kind, slot](ProjectDocument &document) {
            // slot is the count with the new object in place, so announceRemoval gets that and the
            // count found when it runs, just as deleteDefinition passes its count before and
            // after.
            document.announceRemoval(placeOf(kind, slot), slot,
                                     documentsteps::definitionCount(document.project(), kind));
        });
}

void ProjectDocument::moveDefinitionUp(ObjectKind kind, int slot)
{
    // Slot 1 has nothing above it. Moving slot 5 up swaps slots 4 and 5, with 5 as the moved slot.
    if (isDefinition(kind, slot) && slot >= 2)
        swapDefinitions(kind, slot - 1, slot);
}

void ProjectDocument::moveDefinitionDown(ObjectKind kind, int slot)
{
    // The last definition cannot go down. Moving slot 5 down swaps slots 5 and 6, with 5 as both
    // the upper and the moved slot.
    if (isDefinition(kind, slot) && slot < documentsteps::definitionCount(*m_project, kind))
        swapDefinitions(kind, slot, slot);
}

void ProjectDocument::swapDefinitions(ObjectKind kind, int upper, int moved)
{
    const EditPlace place = placeOf(kind, documentsteps::otherOf(upper, moved));
    const NumberChange numbers{Renumbering::swap(referenceKind(kind), upper), placeOf(kind, moved)};
    // zor::moveDefinitionDown is given the upper slot of the pair, whichever of the two slots was
    // selected.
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
    // Here the states of upper and upper + 1 are taken, so that undo brings back the emptied
    // action lists.
    if (upper == maxActionObjects) {
        editStates<DefinitionsState>(
            "Перемещение объекта", place,
            [kind, upper](const Project &project) {
                return DefinitionsState(project, kind, {upper, upper + 1});
            },
            swap, changes, numbers);
        return;
    }
    // In every other case the swap is made at once, and the same function serves as both redo and
    // undo.
    swap(*m_project);
    pushRenumbered("Перемещение объекта", place, swap, swap, changes, numbers);
}

void ProjectDocument::deleteDefinition(ObjectKind kind, int slot)
{
    if (!isDefinition(kind, slot))
        return;
    // Both functions share the removed record. Each redo takes it from the project again, and each
    // undo puts back what the last redo took.
    auto removed = std::make_shared<std::optional<RemovedDefinition>>();
    // The count is taken before the removal, because announceRemoval is given both this count and
    // the count after.
    const int countBefore = documentsteps::definitionCount(*m_project, kind);
    removed->emplace(*m_project, kind, slot);
    pushRenumbered(
        "Удаление объекта", placeOf(kind, slot),
        [removed, kind, slot](Project &project) { removed->emplace(project, kind, slot); },
        [removed](Project &project) { (*removed)->putBack(project); },
        [kind, slot, countBefore](ProjectDocument &document) {
            document.announceRemoval(placeOf(kind, slot), countBefore,
                                     documentsteps::definitionCount(document.project(), kind));
            document.announceDefinitions(kind);
        },
        {Renumbering::removal(referenceKind(kind), slot), placeOf(kind, slot)});
}

void ProjectDocument::copyDefinition(ObjectKind kind, int from, int to, int level)
{
    // The source must hold a definition, but the target only has to be a slot in range, so a copy
    // can land on an empty slot or an occupied one. Only the target's state is kept.
    if (!isDefinition(kind, from) || !isSlot(to))
        return;
    editDefinitions("Копирование объекта", placeOf(kind, to), kind, {to},
                    [kind, from, to, level](Project &project) {
                        copy_ob(project, kind, from, to, level);
                        retargetCopiedActions(project, kind, from, to);
                    });
}

void ProjectDocument::clearDefinition(ObjectKind kind, int slot, int level)
{
    // As with a copy target, the slot only has to be in range.
    if (!isSlot(slot))
        return;
    editDefinitions(
        "Очистка объекта", placeOf(kind, slot), kind, {slot},
        [kind, slot, level](Project &project) { clear_ob(project, kind, slot, level); });
}

void ProjectDocument::paintCell(int object, int row, int column, int tile, int stroke)
{
    // The cell is passed as column, then row. If the returned changes are empty, changeCells
    // returns and no step is added.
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
    // The picture is kept before the cells change, and only when it does not fit the map, because
    // such a picture is put back whole on undo instead of being drawn again.
    std::optional<CellStroke::MapPicture> pictureBefore;
    if (!mapPictureFitsMap(map))
        pictureBefore = CellStroke::MapPicture{map.mapPicture, map.mapWidth, map.mapHeight};
    applyCellChanges(map, changes);
    std::vector<MapCell> cells;
    cells.reserve(changes.size());
    for (const CellChange &change : changes)
        cells.push_back(change.cell);
    refreshMapPicture(map, cells);
    // Pushing runs the stroke's first redo, which only announces. A stroke with the same number on
    // the same object merges into the previous one.
    m_undoStack->push(
        new CellStroke(*this, text, object, stroke, changes, std::move(pictureBefore)));
}

template<typename Change>
void ProjectDocument::editDefinition(const QString &text, ObjectKind kind, int slot, int gesture,
                                     Change change)
{
    // The change runs on the live record and is kept only when the record differs afterwards: an
    // equal record gives no step and no announcement.
    if (!isDefinition(kind, slot))
        return;
    const auto edit = [&](auto &record) {
        auto before = record;
        change(record);
        if (record == before)
            return;
        // Placement sizes are refreshed here because the command's first redo only announces.
        refreshPlacementSizes(*m_project, kind, slot);
        m_undoStack->push(
            new DefinitionEdit(*this, text, kind, slot, std::move(before), record, gesture));
    };
    // if constexpr lets a change that takes only one record type compile; for a slot of the other
    // kind it then does nothing.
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
    // The caller's gesture lets the keys typed into one name field merge into one step.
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
    // Gesture 0 makes every toggle its own step. The flag is stored as 1 or 0.
    editDefinition("Прозрачность", kind, slot, 0,
                   [transparent](auto &record) { record.transparent = transparent ? 1 : 0; });
}

void ProjectDocument::setPropertyValue(ObjectKind kind, int slot, int property,
                                       const std::string &value, int gesture)
{
    // Property numbers run from 1 to propertyCount; any other number is ignored.
    if (property < 1 || property > propertyCount)
        return;
    editDefinition("Свойство объекта", kind, slot, gesture,
                   [property, &value](auto &record) { record.propValues[property] = value; });
}

// Active objects.

void ProjectDocument::loadActiveStrip(int slot, const Picture &strip)
{
    // The sheet size comes from the strip, and cutPreview runs after it so the preview is cut from
    // the new sheet.
    editDefinition("Картинка объекта", ObjectKind::Active, slot, 0, [&strip](Tactive1 &record) {
        record.sheet = strip;
        record.sheetWidth = strip.width();
        record.sheetHeight = strip.height();
        cutPreview(record);
    });
}

void ProjectDocument::setFrameCount(int slot, int frameCount, int gesture)
{
    // A count below 1 is ignored before any step is made.
    if (frameCount < 1)
        return;
    editDefinition("Количество кадров", ObjectKind::Active, slot, gesture,
                   [frameCount](Tactive1 &record) { changeFrameCount(record, frameCount); });
}

void ProjectDocument::setAnimationFrame(int slot, int animSlot, int direction, int animKind,
                                        int frame)
{
    // Every index is checked against its range, which starts at 1. A negative frame is ignored,
    // but frame 0 is allowed.
    if (animSlot < 1 || animSlot > animSlots || direction < 1 || direction > animDirections ||
        animKind < 1 || animKind > animKinds || frame < 0)
        return;
    editDefinition("Анимационная последовательность", ObjectKind::Active, slot, 0,
                   [=](Tactive1 &record) { record.anim[animSlot][direction][animKind] = frame; });
}

void ProjectDocument::setActiveSpeed(int slot, ActiveSpeed speed, int value, int gesture)
{
    // The texts are indexed by ActiveSpeed's value, so they must follow its order. Any value other
    // than Move or Accel sets braking.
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
    // The control kind belongs to the level, so this is a level step placed at the active object.
    // An unchanged value gives no step.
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
    // The change is first made on a copy, so checkMapPictureSize sees the new geometry before the
    // project is touched. Then the same change runs on the record, followed by storeMapPicture.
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
    // A gesture merges a run of changes to the tile grid into one step.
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
    // A fill takes a fresh number from nextGesture() as its stroke, so it is not merged into a
    // paint run.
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
