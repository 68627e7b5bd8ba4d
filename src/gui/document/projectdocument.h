#pragma once

#include "editing/tilepainting.h"
#include "editplace.h"
#include "events/eventreferences.h"
#include "events/eventtable.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "positiondrag.h"
#include "projectedit.h"
#include "viewstate.h"

#include <QObject>
#include <QRect>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUndoStack;

namespace zor::gui {

// The two ways of starting a new project: the command bar's "Создать" names the MIDlet
// "Project1", the "Файл" menu's keeps the start-up name.
enum class NewProjectKind
{
    Toolbar,
    Menu
};

// The open project and its edit history. Every change the studio makes to the project is one
// of the named operations below: each is pushed onto the undo stack as a step that holds only
// what it changed, and each announces what it changed through the narrow signals, from which
// every view repaints. Widgets read the project and never write it.
//
// Its operations are defined by area: levels, definitions, placements, paths, events and files
// each have a document<area>.cpp; projectdocumentsteps.h holds what they share.
//
// View state is not the project's content: changing it is never an undo step and never marks
// the project modified. It is
// - in the project's tables (where the file reading and the generator expect it): `projectDir`;
// - in the document's ViewState: the level the canvas shows (a project read or created opens
//   at its openingLevel()), the definition the object editors show, the zoom, the layer filter
//   and the placement armed for the canvas.
class ProjectDocument : public QObject
{
    Q_OBJECT

public:
    // `homeFolder` is the project folder a new project starts in.
    explicit ProjectDocument(std::string homeFolder, QObject *parent = nullptr);
    ~ProjectDocument() override;

    // The same object for the document's life; replacing the project replaces its content.
    const Project &project() const { return *m_project; }
    QUndoStack *undoStack() const { return m_undoStack; }
    // The file the project was last saved to or loaded from; empty for a new project.
    std::filesystem::path projectFile() const;
    // Whether the project differs from the last save or load. Undoing back to the saved state
    // counts as unmodified.
    bool isModified() const;

    // Replaces the project (a loaded, new or restored one). The history is emptied and the
    // project counts as saved until markModified().
    void replaceProject(std::unique_ptr<Project> project);
    // A fresh project as the program starts with it, keeping the program's settings
    // (background colour, tool folders); the toolbar's kind names the MIDlet "Project1".
    std::unique_ptr<Project> startupProject(NewProjectKind kind) const;
    void newProject(NewProjectKind kind);
    // Reads a project file into a fresh start-up project, its definitions normalised, without
    // opening it (a recovery copy is read so and then given its original file).
    std::unique_ptr<Project> readFile(const std::filesystem::path &file) const;
    // Reads a project file and opens it; a failure throws and leaves the open project as it was.
    void openFile(const std::filesystem::path &file);
    // Writes the project to `file`, which it takes as its file; a failure throws and changes
    // nothing.
    void saveTo(const std::filesystem::path &file);
    // Writes the project to a file the user chose: a MIDlet that still has a default name
    // takes the file's base name first, as part of the save and not as an undo step. Returns
    // the name given, if any; a failure throws and changes nothing.
    std::optional<std::string> saveAsChosen(const std::filesystem::path &file);
    // The project differs from its file without an undo step for it (a restored recovery
    // copy, a setting that the file stores); markSaved() ends that.
    void markModified();
    void markSaved();

    // The program's settings, for new projects and the project-wide values that come from
    // them. A new background colour is written into the project's file, so it marks the
    // project modified; it is the program's setting, not an undo step.
    void applySettings(const Settings &settings);

    // View state (see above).
    int currentLevel() const { return m_view.currentLevel; }
    int currentObject() const { return m_view.currentObject; }
    int zoom() const { return m_view.zoom; }
    int layerFilter() const { return m_view.layerFilter; }
    int placeObject() const { return m_view.placeObject; }
    // The kind of the placement armed on `level`, if one is.
    std::optional<ObjectKind> armedKind(int level) const;
    void setCurrentLevel(int level);
    void setCurrentObject(int object);
    void setZoom(int zoom);
    void setLayerFilter(int layer);
    // Chooses a definition for the next click on the current level's canvas to place; any
    // choice of either kind pending there is dropped first.
    void armPlacement(ObjectKind kind, int object);

    // A new number for a paint stroke or a drag: the edits made with one number merge.
    int nextGesture();

    // Levels.
    // A new level of `width` × `height` pixels, the phone screen of the settings.
    void createLevel(const std::string &name, int width, int height);
    void renameLevel(int level, const std::string &name);
    // Resizes a level as one step, merged with the previous resize of the level made with the
    // same `gesture` (0: never merged).
    void resizeLevel(int level, int width, int height, int gesture);
    // Renames and resizes a level as one step.
    void setLevelProperties(int level, const std::string &name, int width, int height);
    void moveLevelUp(int level);
    void moveLevelDown(int level);
    void deleteLevel(int level);
    // Empties a level's placements, name and size (clear_ur).
    void clearLevel(int level);
    // Copies a level's placements, name and size onto another (copy_ur).
    void copyLevel(int from, int to);

    // Definitions.
    void createDefinition(ObjectKind kind, const std::string &name);
    void moveDefinitionUp(ObjectKind kind, int slot);
    void moveDefinitionDown(ObjectKind kind, int slot);
    void deleteDefinition(ObjectKind kind, int slot);
    // Copies slot `from` onto slot `to` with its action lists; `level`'s placements of `from`
    // then name `to` (copy_ob).
    void copyDefinition(ObjectKind kind, int from, int to, int level);
    // Empties a slot, its action lists and its placements on `level` (clear_ob).
    void clearDefinition(ObjectKind kind, int slot, int level);
    // Paints one cell of a background map (a cell off the map as shown is left alone); the
    // cells painted with one `stroke` number (a press, the moves and the release) are one undo
    // step. The map picture follows, only the painted cells being drawn again.
    void paintCell(int object, int row, int column, int tile, int stroke);

    // A definition's own fields, as its editor changes them. The changes of one field made with
    // one `gesture` number (a run of a spin box, the keys typed into one field) are one step.
    void renameDefinition(ObjectKind kind, int slot, const std::string &name, int gesture);
    void setDefinitionLayer(ObjectKind kind, int slot, int layer, int gesture);
    void setDefinitionTransparent(ObjectKind kind, int slot, bool transparent);
    // Property `property` 1..5, stored as typed; whether it is an integer expression is judged
    // by the editor when the field is left.
    void setPropertyValue(ObjectKind kind, int slot, int property, const std::string &value,
                          int gesture);

    // Placements.
    void createPlacement(ObjectKind kind, int level, int x, int y, int object);
    // Moves a placement to (x, y); the moves with one `drag` number are one undo step, and a
    // drag that ends where it started leaves none.
    void movePlacement(ObjectKind kind, int level, int index, int x, int y, int drag);
    void deletePlacement(ObjectKind kind, int level, int index);

    // Project-wide values.
    void setMidletIdentity(const std::string &name, const std::string &vendor,
                           const std::string &version, const std::string &icon);

    // Trajectories: `path` is a trajectory number of `level`, `point` one of its points, from 1.
    // Adds a point at level position (x, y) with no successors, which becomes the successor of
    // the point before it where that one names none; a trajectory that already has the
    // editor's 20 points refuses it.
    void addPathPoint(int level, int path, int x, int y);
    // Moves a point to (x, y); the moves with one `drag` number are one undo step, and a drag
    // that ends where it started leaves none.
    void movePathPoint(int level, int path, int point, int x, int y, int drag);
    // Removes the last point; its values stay in the table until a new point takes its place.
    void removeLastPathPoint(int level, int path);
    // Sets successor `which` (1, 2, 3: dirA, dirB, dirC) of a point; 0 is none.
    void setPathSuccessor(int level, int path, int point, int which, int successor);
    // Level canvas.
    // The program's settings as last applied: the canvas's grid and phone screen.
    const Settings &settings() const { return m_settings; }
    // Drops the placement armed on the current level (view state, as arming is).
    void cancelPlacement();
    // Puts a copy of a placement (its object and label) at (x, y) as the level's last
    // placement.
    void duplicatePlacement(ObjectKind kind, int level, int index, int x, int y);
    // The event table. Each step's place is the event row it changed.
    // Stores a condition as the chooser's mode says; returns the event that holds it, or 0
    // when its empty display text left the table as it was.
    int storeCondition(ChooserMode mode, int currentEvent, const EventItem &condition);
    void addAction(const ActionCell &cell, const EventItem &action, bool elseSwitch);
    void deleteAction(const ActionCell &cell, int position);
    // The cell's action at `position` (from 1) becomes `action`, the else prefix included.
    void replaceAction(const ActionCell &cell, int position, const EventItem &action);
    // Removes the last event, whichever row is selected.
    void deleteLastEvent();
    void setEventGroup(int event, int group);
    void renameGroup(int group, const std::string &name);
    void moveEventUp(int event);
    void moveEventDown(int event);
    // Removes any event; the later ones move up.
    void deleteEvent(int event);
    // Puts a copy of an event in as event `at`; the later ones move down.
    void insertEvent(int at, const TEvent &copy);
    // Appends copied actions (with their else prefixes) to a cell.
    void pasteActions(const ActionCell &cell, const std::vector<EventItem> &actions);
    // Active objects, as their editor changes them.
    // A new strip: the sheet and its size, and the preview cut again from its first frame.
    void loadActiveStrip(int slot, const Picture &strip);
    // How many frames the strip holds (at least 1); the frame size and the preview follow it,
    // and the animation table keeps frame numbers above the new count.
    void setFrameCount(int slot, int frameCount, int gesture);
    // The frame (from 1; 0 for none) shown in `animSlot` 1..6 of the sequence of `direction`
    // 1..8 and `animKind` 1..15.
    void setAnimationFrame(int slot, int animSlot, int direction, int animKind, int frame);
    enum class ActiveSpeed
    {
        Move,
        Accel,
        Braking
    };
    void setActiveSpeed(int slot, ActiveSpeed speed, int value, int gesture);
    // The control type (1..3) of active definition `object` on `level`; it belongs to the
    // level, whose file keeps it for the numbers up to its count of active placements.
    void setControlKind(int level, int object, int controlKind);

    // Background objects. A change of the tile set, the tile grid or the map size renders the
    // map picture again; one whose picture would pass the picture limits is refused with a
    // message and changes nothing.
    void loadTileSet(int object, const Picture &tiles);
    void setTileGrid(int object, int columns, int rows, int gesture);
    void setMapSize(int object, int columns, int rows, int gesture);
    // 0 neutral, 1 obstacle, 2 ladder.
    void setFonKind(int object, int kind);
    // Fills, each one step: the region of equal cells connected to `start`, or the rectangle
    // between two corners, with `tile`.
    void fillRegion(int object, MapCell start, int tile);
    void fillRectangle(int object, MapCell corner, MapCell opposite, int tile);

signals:
    void modifiedChanged(bool modified);
    // Another project was loaded, created or restored: every view starts over.
    void projectReplaced();
    // The list of levels changed (count, order, names, sizes).
    void levelsChanged();
    // The placements (or trajectories) of one level changed.
    void placementsChanged(int level);
    // The list of definitions of one kind changed (count, order, names).
    void definitionsChanged(ObjectKind kind);
    // One definition's fields changed.
    void definitionChanged(ObjectKind kind, int slot);
    // A rectangle of a background map's cells changed (columns x, rows y, from 1).
    void cellsChanged(int object, const QRect &cells);
    // The event table changed: the actions of definitions follow them when they move, and the
    // texts that name levels and objects by number follow their moves and deletions.
    void eventsChanged();
    // The MIDlet identity or another project-wide value changed.
    void projectValuesChanged();
    // An undo or redo touched this place; the view that showed it shows it again.
    void editRevisited(const EditPlace &place);
    // Levels or definitions changed their numbers (on the step and on its undo), so that what
    // refers to them by number can follow: `upper` and the next one swapped places; `removed`
    // is gone and those after it moved down one; `inserted` came back and those from it on
    // moved up one. They come before the signals of what changed.
    void numbersSwapped(const EditPlace &upper);
    void numberRemoved(const EditPlace &removed);
    void numberInserted(const EditPlace &inserted);

    void currentLevelChanged(int level);
    void currentObjectChanged(int object);
    void zoomChanged(int zoom);
    void layerFilterChanged(int layer);
    // A placement was armed on the level, or the armed one dropped.
    void placementArmed(int level);

private:
    friend class ProjectEdit;
    friend class CellStroke;
    friend class PositionDrag;
    friend class DefinitionEdit;
    friend class LevelResize;

    Project &edited() { return *m_project; }
    void updateModified();
    bool isLevel(int level) const;
    bool isDefinition(ObjectKind kind, int slot) const;

    // Pushes a step whose change was just applied; its undo shows `undoPlace`, or `place`.
    void pushDone(const QString &text, EditPlace place, ProjectEdit::Step redo,
                  ProjectEdit::Step undo, ProjectEdit::Announce changes,
                  std::optional<EditPlace> undoPlace = {});
    // How a step changes numbers of levels or definitions: the event texts follow
    // `renumbering`, and undoing the step shows `undoPlace`.
    struct NumberChange
    {
        Renumbering renumbering;
        EditPlace undoPlace;
    };
    // Pushes a step whose change of numbers was just applied, after rewriting the event texts
    // that name them: the step redoes the rewrite after `redo`, undoes it before `undo`, and
    // announces the events with `changes`.
    void pushRenumbered(const QString &text, EditPlace place, ProjectEdit::Step redo,
                        ProjectEdit::Step undo, ProjectEdit::Announce changes,
                        const NumberChange &numbers);
    // Applies `change`, with the part of the project that `capture` saves (a State with
    // restore()) saved before and after it, and pushes the step, the event texts following
    // `numbers`.
    template<typename State, typename Capture, typename Change>
    void editStates(const QString &text, EditPlace place, Capture capture, Change change,
                    ProjectEdit::Announce changes,
                    std::optional<NumberChange> numbers = std::nullopt);
    template<typename Change>
    void editLevels(const QString &text, EditPlace place, const std::vector<int> &levels,
                    Change change, const ProjectEdit::Announce &alsoAnnounce = {},
                    std::optional<NumberChange> numbers = std::nullopt);
    template<typename Change>
    void editDefinitions(const QString &text, EditPlace place, ObjectKind kind,
                         const std::vector<int> &slotNumbers, Change change,
                         const ProjectEdit::Announce &alsoAnnounce = {});
    void announceDefinitions(ObjectKind kind);
    // Changes one definition's own fields with `change` (called with its Tfon1 or Tactive1
    // record; a change for one kind only does nothing to the other) as one step, merged with
    // the previous one of the same text and `gesture` (0: never merged); a change that changes
    // nothing leaves no step. Placements follow the definition's sizes.
    template<typename Change>
    void editDefinition(const QString &text, ObjectKind kind, int slot, int gesture, Change change);
    // After a step that deletes or creates the level or definition at `place`, or its undo:
    // `countWithIt` is the count while it exists, so which way it went shows in the count now.
    void announceRemoval(const EditPlace &place, int countWithIt, int countNow);
    // The view state that names levels by number follows them when their numbers change:
    // `renumber` gives a level's number afterwards (0 for none or a removed one).
    void followLevelNumbers(const std::function<int(int)> &renumber);
    // Swaps level or definition `upper` with the next one as one step; `moved` is the one of
    // the two that the user moved, shown again after undo and redo.
    void swapLevels(int upper, int moved);
    void swapDefinitions(ObjectKind kind, int upper, int moved);
    // Makes cell changes of a background map, already worked out, one step (merged with the
    // previous one of the same `stroke`), the map picture following them.
    void changeCells(const QString &text, int object, int stroke, const CellChanges &changes);
    // A change of a background map's tile set or grids, checked against the picture limits.
    template<typename Change>
    void editMapGeometry(const QString &text, int object, int gesture, Change change);
    bool isPathPoint(int level, int path, int point) const;
    // Moves what `target` names to (x, y) as part of drag `drag`.
    void dragPosition(const QString &text, const PositionDrag::Target &target, int x, int y,
                      int drag);
    // Applies `change` to one trajectory as one step.
    template<typename Change>
    void editPath(const QString &text, int level, int path, Change change);
    // Applies `change` to the table with `events` (and the count) saved for undo.
    template<typename Change>
    void editEvents(const QString &text, int row, const std::vector<int> &events, Change change);
    // The same for a change of one cell's actions, with only that cell saved.
    template<typename Change>
    void editCell(const QString &text, const ActionCell &cell, Change change);

    std::string m_homeFolder;
    Settings m_settings;
    std::unique_ptr<Project> m_project;
    QUndoStack *m_undoStack = nullptr;
    bool m_modifiedWithoutStep = false;
    bool m_modified = false;
    ViewState m_view;
    int m_lastGesture = 0;
};

} // namespace zor::gui
