/*
 * Paints the current level at the document's zoom and routes mouse and keyboard input to tools.
 * Painting is layered in this order: background, fon maps, active sprites, the armed placement
 * under the pointer, the trajectory overlay, the grid dots, the selection and the screen outline.
 * A press chooses the pan tool (middle button, or left with Space held) or the mode tool (the
 * trajectory tool while the overlay is active, otherwise the placement tool). That tool then keeps
 * the whole gesture until release. The selection, a kind and index, drives arrow-key moves, Delete
 * and Ctrl+D, all carried out through the document. Fon pictures are cached in m_maps and active
 * previews per slot in m_previews, and document signals drop stale entries.
 */
#include "levelcanvas.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/rounding.h"
#include "editing/canvasgeometry.h"
#include "editing/canvashits.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "gui/trajectories/trajectoryoverlay.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zor::gui {
namespace {

// CanvasRect's right and bottom edges are exclusive, while QRect's corners are inclusive. For
// example, left 10 and right 20 become a QRect spanning 10..19, 10 pixels wide.
QRect toQRect(const CanvasRect &box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

// A one-pixel frame along the inside of `box`.
void outline(QPainter &painter, const QRect &box, const QColor &colour)
{
    // An empty box draws nothing. The four one-pixel fills use no pen, so the frame lies exactly
    // on the box's edge pixels.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

// The stored count is capped at maxPlacements, so no loop or check in this file goes beyond that
// bound.
int placementCount(const Project &project, ObjectKind kind, int level)
{
    return std::min(kind == ObjectKind::Fon ? project.levelFon[level].fonPlacedCount
                                            : project.levelActive[level].activePlacedCount,
                    maxPlacements);
}

// This returns null for an object outside 1..min(fonCount, maxDefinitions). Callers skip or leave
// empty any placement whose object has no definition.
const Tfon1 *fonDefinition(const Project &project, int object)
{
    return object >= 1 && object <= std::min(project.fonCount, maxDefinitions)
               ? &project.fonObjects[object]
               : nullptr;
}

const Tactive1 *activeDefinition(const Project &project, int object)
{
    return object >= 1 && object <= std::min(project.activeCount, maxDefinitions)
               ? &project.activeObjects[object]
               : nullptr;
}

// A filter of 0 shows every layer. Any other value shows only that layer.
bool onShownLayer(int layer, int filter)
{
    return filter == 0 || layer == filter;
}

} // namespace

LevelCanvas::LevelCanvas(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_deleteMenu(new QMenu(this))
    , m_placementTool(*this)
    , m_panTool(*this)
{
    setObjectName("ImPositionObjects");
    // Tracking delivers moves with no button held. Those moves feed the pointer readout and the
    // armed preview.
    setMouseTracking(true);
    // StrongFocus lets the canvas receive the arrow, Delete and Space keys. A press also takes the
    // focus.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every exposed pixel before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The menu's action deletes the placement stored in m_deleteTarget by making it the selection
    // first.
    connect(m_deleteMenu->addAction("Удалить"), &QAction::triggered, this, [this] {
        m_selection = m_deleteTarget;
        deleteSelected();
    });

    const auto repaintAll = [this] { update(); };
    // A new project makes both caches and the whole view stale.
    connect(&document, &ProjectDocument::projectReplaced, this, [this] {
        m_maps.clear();
        m_previews.clear();
        forgetView();
    });
    connect(&document, &ProjectDocument::currentLevelChanged, this, [this](int level) {
        // Edits of the levels announce the current level again; only another one starts over.
        if (level != m_shownLevel)
            forgetView();
    });
    // A level's size may have changed, so the canvas is resized.
    connect(&document, &ProjectDocument::levelsChanged, this, [this] {
        fitSize();
        update();
    });
    connect(&document, &ProjectDocument::placementsChanged, this, &LevelCanvas::placementsChanged);
    connect(&document, &ProjectDocument::definitionsChanged, this, [this](ObjectKind kind) {
        // Slots may have moved: every picture of the kind is made again when next drawn.
        if (kind == ObjectKind::Fon)
            m_maps.clear();
        else
            m_previews.clear();
        update();
    });
    // Only the changed definition's picture is dropped. A fon definition loses its map, an active
    // one its preview.
    connect(&document, &ProjectDocument::definitionChanged, this,
            [this](ObjectKind kind, int slot) {
                if (kind == ObjectKind::Fon)
                    m_maps.forget(slot);
                else
                    m_previews.erase(slot);
                update();
            });
    connect(&document, &ProjectDocument::cellsChanged, this, [this](int object) {
        m_maps.forget(object);
        update();
    });
    // Maps are drawn at the zoom, so all of them are dropped. The selection is let go and the
    // canvas resized to the new scale.
    connect(&document, &ProjectDocument::zoomChanged, this, [this] {
        m_maps.clear();
        select({});
        fitSize();
        update();
    });
    connect(&document, &ProjectDocument::layerFilterChanged, this, repaintAll);
    connect(&document, &ProjectDocument::projectValuesChanged, this, repaintAll);
    connect(&document, &ProjectDocument::placementArmed, this, [this] {
        m_placementTool.keepArmed();
        update();
    });
    fitSize();
}

// Until this is called, modeTool() always returns the placement tool.
void LevelCanvas::setOverlay(TrajectoryOverlay *overlay)
{
    m_overlay = overlay;
    m_trajectoryTool = std::make_unique<TrajectoryTool>(*overlay);
    connect(overlay, &TrajectoryOverlay::repaintNeeded, this,
            [this](const QRect &rect) { update(rect); });
    connect(overlay, &TrajectoryOverlay::activeChanged, this, [this] { update(); });
    connect(overlay, &TrajectoryOverlay::statusMessage, this, &LevelCanvas::statusMessage);
}

void LevelCanvas::setShownKind(ObjectKind kind)
{
    m_shownKind = kind;
    // Only the kind the list shows can be picked: a placement of the other kind is let go, so
    // that the keys cannot move or delete what the user no longer sees as chosen.
    if (m_selection.index > 0 && m_selection.kind != kind)
        select({});
}

void LevelCanvas::setGridVisible(bool visible)
{
    m_gridVisible = visible;
    update();
}

int LevelCanvas::level() const
{
    return m_document.currentLevel();
}

// A level exists when the current level lies in 1..min(levelCount, maxLevels).
bool LevelCanvas::hasLevel() const
{
    return level() >= 1 && level() <= std::min(m_document.project().levelCount, maxLevels);
}

int LevelCanvas::zoom() const
{
    return m_document.zoom();
}

// Without a level the canvas shrinks to 0 × 0. Otherwise its size is the level's size converted to
// canvas pixels, never negative.
void LevelCanvas::fitSize()
{
    if (!hasLevel()) {
        resize(0, 0);
        return;
    }
    const Project &project = m_document.project();
    resize(std::max(levelToCanvas(project.levelWidth[level()], zoom()), 0),
           std::max(levelToCanvas(project.levelHeight[level()], zoom()), 0));
}

// The pointer counts as unseen, so no armed preview is drawn until the next mouse move.
void LevelCanvas::forgetView()
{
    m_shownLevel = level();
    m_selection = {};
    m_placementTool.reset();
    m_pointerSeen = false;
    fitSize();
    update();
}

void LevelCanvas::placementsChanged(int changed)
{
    // Changes to other levels do not touch the shown one.
    if (changed != level())
        return;
    // A selection past the new count is dropped. For example, selection 5 after a delete leaves 4
    // placements.
    if (m_selection.index > placementCount(m_document.project(), m_selection.kind, changed))
        m_selection = {};
    // While m_movingOwnPlacement is set, neither the readout nor the repaint happens here.
    if (m_movingOwnPlacement)
        return;
    // An undo or redo may have moved the placement the readout shows: the readout follows it.
    if (m_readoutOf.index > 0 &&
        m_readoutOf.index <= placementCount(m_document.project(), m_readoutOf.kind, changed))
        showSelectedPosition(m_readoutOf.kind, m_readoutOf.index);
    update();
}

QRect LevelCanvas::placementFrame(ObjectKind kind, int index) const
{
    const Project &project = m_document.project();
    // The result is an empty rect for no level, an index outside 1..count, or a placement whose
    // object has no definition.
    if (!hasLevel() || index < 1 || index > placementCount(project, kind, level()))
        return {};
    if (kind == ObjectKind::Fon) {
        const Tfon2 &placed = project.fonPlaced[level()][index];
        const Tfon1 *definition = fonDefinition(project, placed.object);
        return definition ? toQRect(fonSelectionFrame(placed, *definition, zoom())) : QRect();
    }
    const Tactive2 &placed = project.activePlaced[level()][index];
    const Tactive1 *definition = activeDefinition(project, placed.object);
    return definition ? toQRect(activeFrame(placed, *definition, zoom())) : QRect();
}

QRect LevelCanvas::selectionFrame() const
{
    return placementFrame(m_selection.kind, m_selection.index);
}

// The position is in level coordinates, as stored, not canvas pixels.
QPoint LevelCanvas::positionOf(ObjectKind kind, int index) const
{
    const Project &project = m_document.project();
    return kind == ObjectKind::Fon
               ? QPoint(project.fonPlaced[level()][index].x, project.fonPlaced[level()][index].y)
               : QPoint(project.activePlaced[level()][index].x,
                        project.activePlaced[level()][index].y);
}

// `kind` is written only when a kind is armed. With no level the answer is always false.
bool LevelCanvas::isArmed(ObjectKind *kind) const
{
    if (!hasLevel())
        return false;
    const std::optional<ObjectKind> armed = m_document.armedKind(level());
    if (kind && armed)
        *kind = *armed;
    return armed.has_value();
}

QRect LevelCanvas::armedFrame() const
{
    ObjectKind kind = ObjectKind::Fon;
    // Nothing is shown until the mouse has moved over the canvas, or while nothing is armed.
    if (!m_pointerSeen || !isArmed(&kind))
        return {};
    const Project &project = m_document.project();
    const int object = m_document.placeObject();
    if (kind == ObjectKind::Fon) {
        const Tfon1 *definition = fonDefinition(project, object);
        // A fresh placement with only x and y set to the pending point gives the frame the armed
        // object would take there.
        Tfon2 armed;
        armed.x = m_pending.x();
        armed.y = m_pending.y();
        return definition ? toQRect(fonSelectionFrame(armed, *definition, zoom())) : QRect();
    }
    const Tactive1 *definition = activeDefinition(project, object);
    Tactive2 armed;
    armed.x = m_pending.x();
    armed.y = m_pending.y();
    return definition ? toQRect(activeFrame(armed, *definition, zoom())) : QRect();
}

// The canvas point is converted to level units, then each axis snaps with its own grid spacing.
QPoint LevelCanvas::snapped(const QPoint &canvasPoint) const
{
    const Settings &settings = m_document.settings();
    return {snapToGrid(canvasToLevel(canvasPoint.x(), zoom()), settings.gridWidth),
            snapToGrid(canvasToLevel(canvasPoint.y(), zoom()), settings.gridHeight)};
}

// The preview is converted once per slot. It stays cached until a definition signal erases it.
const QImage &LevelCanvas::previewImage(int slot)
{
    auto found = m_previews.find(slot);
    if (found == m_previews.end())
        found = m_previews.emplace(slot, toQImage(m_document.project().activeObjects[slot].preview))
                    .first;
    return found->second;
}

// Painting.

void LevelCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The exposed part is first filled with the frame colour. Only the level's own area then gets
    // the project background.
    painter.fillRect(exposed, QColor::fromRgb(frameBackground));
    if (!hasLevel())
        return;
    const Project &project = m_document.project();
    const Settings &settings = m_document.settings();
    const QRect area(0, 0, width(), height());
    painter.fillRect(area & exposed, toQColor(project.bgColor));
    outline(painter, area, QColor::fromRgb(screenOutline));
    // The region, not its bounding rect, is passed so maps are drawn only where the canvas is
    // really exposed.
    paintMaps(painter, event->region());
    paintSprites(painter, event->region());
    paintArmed(painter);
    if (m_overlay && m_overlay->isActive())
        m_overlay->paint(painter, exposed);
    if (m_gridVisible)
        paintGrid(painter, exposed);
    const QRect selected = selectionFrame();
    // Two nested one-pixel outlines make a 2-pixel frame inside the selected placement.
    if (!selected.isEmpty()) {
        outline(painter, selected, QColor::fromRgb(selectionColour));
        outline(painter, selected.adjusted(1, 1, -1, -1), QColor::fromRgb(selectionColour));
    }
    // The screen-sized outline starts at the level's origin and is drawn last, over everything
    // else.
    outline(painter,
            QRect(0, 0, levelToCanvas(settings.screenWidth, zoom()),
                  levelToCanvas(settings.screenHeight, zoom())),
            QColor::fromRgb(screenOutline));
}

void LevelCanvas::paintMaps(QPainter &painter, const QRegion &exposed)
{
    const Project &project = m_document.project();
    for (int index = 1; index <= placementCount(project, ObjectKind::Fon, level()); ++index) {
        const Tfon2 &placed = project.fonPlaced[level()][index];
        const Tfon1 *definition = fonDefinition(project, placed.object);
        // Placements with no definition, or on a layer the filter hides, are skipped.
        if (!definition || !onShownLayer(definition->layer, m_document.layerFilter()))
            continue;
        const QRect frame = toQRect(fonSelectionFrame(placed, *definition, zoom()));
        // Part by part, so that a drag's two rectangles make no pieces between them.
        for (const QRect &part : exposed) {
            if (part.intersects(frame))
                m_maps.draw(painter, part, placed.object, *definition, placed.x, placed.y, zoom());
        }
    }
}

void LevelCanvas::paintSprites(QPainter &painter, const QRegion &exposed)
{
    const Project &project = m_document.project();
    for (int index = 1; index <= placementCount(project, ObjectKind::Active, level()); ++index) {
        const Tactive2 &placed = project.activePlaced[level()][index];
        const Tactive1 *definition = activeDefinition(project, placed.object);
        if (!definition || !onShownLayer(definition->layer, m_document.layerFilter()))
            continue;
        const QRect frame = toQRect(activeFrame(placed, *definition, zoom()));
        // The whole preview is stretched into the placement's frame.
        if (exposed.intersects(frame))
            painter.drawImage(frame, previewImage(placed.object));
    }
}

void LevelCanvas::paintArmed(QPainter &painter)
{
    const QRect frame = armedFrame();
    if (frame.isEmpty())
        return;
    ObjectKind kind = ObjectKind::Fon;
    // The kind is re-read here. A non-empty frame has already shown that something is armed.
    isArmed(&kind);
    const int object = m_document.placeObject();
    if (kind == ObjectKind::Active) {
        painter.drawImage(frame, previewImage(object));
        return;
    }
    // A non-empty armed frame means fonDefinition accepted this object, so indexing fonObjects
    // directly stays within the defined slots.
    m_maps.draw(painter, frame, object, m_document.project().fonObjects[object], m_pending.x(),
                m_pending.y(), zoom());
}

void LevelCanvas::paintGrid(QPainter &painter, const QRect &exposed)
{
    const Settings &settings = m_document.settings();
    const double scale = zoom() / 100.0;
    // The boxes, start and end (exclusive), of the dots along one axis that reach into the
    // exposed part from `from` to `to`.
    const auto boxes = [scale](int from, int to, int origin, int spacing, int extent) {
        // A spacing of 0 or less is treated as 1, so the divisions below never divide by zero.
        spacing = std::max(spacing, 1);
        // `last` is the index of the dot nearest the far edge, in level units.
        const int last = rnd(extent / scale / spacing);
        std::vector<std::pair<int, int>> found;
        // The 2-pixel margin covers a dot box reaching 2 pixels before its centre. For example, at
        // scale 1 with origin 0, spacing 16 and exposed 40..80, i runs from 2 to 6 (capped by
        // last).
        for (int i = std::max(0, int(std::floor(((from - 2) / scale - origin) / spacing)));
             i <= std::min(last, int(std::ceil(((to + 2) / scale - origin) / spacing))); ++i) {
            const double at = (i * spacing + origin) * scale;
            // Each box spans 3 pixels when `at` is whole. For example, at 32 gives pixels 30, 31
            // and 32.
            found.emplace_back(rnd(at - 2), rnd(at + 1));
        }
        return found;
    };
    const auto columns =
        boxes(exposed.left(), exposed.right(), settings.gridX, settings.gridWidth, width());
    const auto rows =
        boxes(exposed.top(), exposed.bottom(), settings.gridY, settings.gridHeight, height());
    // Thousands of dots at small zooms: they are set pixel by pixel into one layer, each a
    // small disc (its box without the corners once it is 3 pixels across).
    QImage layer(exposed.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QRgb colour = toQColor(settings.gridColor).rgba();
    for (const auto &[top, bottom] : rows) {
        for (int y = std::max(top, exposed.top()); y < std::min(bottom, exposed.bottom() + 1);
             ++y) {
            // Rows of the layer are counted from the top of the exposed rect.
            auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y - exposed.top()));
            // The corners are cut only in the first and last rows of a box at least 3 tall, and
            // only for boxes at least 3 wide. A 3 × 3 box thus becomes a plus shape.
            const bool edgeRow = bottom - top >= 3 && (y == top || y == bottom - 1);
            for (const auto &[left, right] : columns) {
                const bool cutCorners = edgeRow && right - left >= 3;
                for (int x = std::max(left, exposed.left());
                     x < std::min(right, exposed.right() + 1); ++x) {
                    if (!cutCorners || (x != left && x != right - 1))
                        line[x - exposed.left()] = colour;
                }
            }
        }
    }
    // All the dots reach the screen in a single image draw.
    painter.drawImage(exposed.topLeft(), layer);
}

// The mouse and the keyboard.

void LevelCanvas::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // Space turns the left button into panning. The middle button always pans.
    const bool pan =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_spaceHeld);
    // The tool chosen here receives the rest of the gesture, even if the overlay's state changes
    // before the release.
    m_gestureTool = pan ? static_cast<CanvasTool *>(&m_panTool) : &modeTool();
    // The point and button are kept so finishGesture can end the gesture with a matching release.
    m_gesturePoint = event->position().toPoint();
    m_gestureButton = event->button();
    m_gestureTool->press(*event);
}

void LevelCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Between gestures the mode tool receives the moves. The readout is skipped only while the pan
    // tool handles them.
    CanvasTool &tool = m_gestureTool ? *m_gestureTool : modeTool();
    if (&tool != &m_panTool) {
        const QPoint point = event->position().toPoint();
        if (m_gestureTool)
            m_gesturePoint = point;
        emit pointerReadout(
            QString::fromStdString(message(Msg::PointerReadout, canvasToLevel(point.x(), zoom()),
                                           canvasToLevel(point.y(), zoom()))));
    }
    tool.move(*event);
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    CanvasTool &tool = m_gestureTool ? *m_gestureTool : modeTool();
    // The gesture is cleared before the tool runs. A release with no gesture in progress goes to
    // the mode tool.
    m_gestureTool = nullptr;
    tool.release(*event);
}

void LevelCanvas::finishGesture()
{
    if (!m_gestureTool)
        return;
    // A release is built at the last seen point with the pressing button, so the tool ends its
    // gesture as if the mouse had been let go there.
    QMouseEvent release(QEvent::MouseButtonRelease, m_gesturePoint, mapToGlobal(m_gesturePoint),
                        m_gestureButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
}

CanvasTool &LevelCanvas::modeTool()
{
    if (m_trajectoryTool && m_overlay->isActive())
        return *m_trajectoryTool;
    return m_placementTool;
}

void LevelCanvas::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const Settings &settings = m_document.settings();
    // With Shift a step is one level pixel. Otherwise it is one grid spacing, at least 1.
    const int stepX = shift ? 1 : std::max(settings.gridWidth, 1);
    const int stepY = shift ? 1 : std::max(settings.gridHeight, 1);
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeat is ignored. The flag makes the next left press pan.
        if (!event->isAutoRepeat()) {
            m_spaceHeld = true;
            setCursor(Qt::OpenHandCursor);
        }
        return;
    case Qt::Key_Left:
        moveSelected(-stepX, 0);
        return;
    case Qt::Key_Right:
        moveSelected(stepX, 0);
        return;
    case Qt::Key_Up:
        moveSelected(0, -stepY);
        return;
    case Qt::Key_Down:
        moveSelected(0, stepY);
        return;
    case Qt::Key_Delete:
        deleteSelected();
        return;
    case Qt::Key_D:
        // Only Ctrl+D duplicates. A plain D goes to the base class.
        if (event->modifiers() & Qt::ControlModifier) {
            duplicateSelected();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void LevelCanvas::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_spaceHeld = false;
        // The pan tool resets the cursor when a pan is still running.
        if (!m_panTool.isPanning())
            setCursor(Qt::ArrowCursor);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void LevelCanvas::wheelEvent(QWheelEvent *event)
{
    // Wheel turns without Ctrl, or with no vertical part, are ignored, which passes them to the
    // parent widget.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    // Each notch asks for one step in or out, around the pointer.
    emit zoomStepRequested(event->angleDelta().y() > 0 ? 1 : -1, event->position().toPoint());
    event->accept();
}

// Acting on the selection.

void LevelCanvas::select(Selection selection)
{
    // Only the old and the new selection frames are repainted.
    update(selectionFrame());
    m_selection = selection;
    update(selectionFrame());
}

void LevelCanvas::showSelectedPosition(ObjectKind kind, int index)
{
    // This remembers which placement the readout shows, so placementsChanged can refresh it after
    // an undo or redo.
    m_readoutOf = {kind, index};
    const QPoint at = positionOf(kind, index);
    emit selectedReadout(QString::fromStdString(message(Msg::SelectedReadout, at.x(), at.y())));
}

void LevelCanvas::hintAt(const QPoint &canvasPoint)
{
    const Project &project = m_document.project();
    // The point is kept so a key move can refresh the hint at the same spot.
    m_pointer = canvasPoint;
    const int index = placementAt(project, m_shownKind, level(), canvasPoint.x(), canvasPoint.y(),
                                  zoom(), m_document.layerFilter());
    if (index == 0) {
        // An empty message is sent only once, when the pointer leaves a placement.
        if (m_hinting)
            emit statusMessage(QString());
        m_hinting = false;
        return;
    }
    m_hinting = true;
    const bool fon = m_shownKind == ObjectKind::Fon;
    const int object = fon ? project.fonPlaced[level()][index].object
                           : project.activePlaced[level()][index].object;
    const QPoint at = positionOf(m_shownKind, index);
    emit statusMessage(QString::fromStdString(
        message(Msg::PlacementHint,
                fon ? project.fonObjects[object].name : project.activeObjects[object].name, index,
                at.x(), at.y())));
}

void LevelCanvas::deleteSelected()
{
    // Delete does nothing without a selection or a level. The selection is let go before the
    // document removes the placement.
    if (m_selection.index == 0 || !hasLevel())
        return;
    const Selection removed = m_selection;
    select({});
    m_document.deletePlacement(removed.kind, level(), removed.index);
}

void LevelCanvas::moveSelected(int dx, int dy)
{
    if (m_selection.index == 0 || !hasLevel())
        return;
    const QPoint at = positionOf(m_selection.kind, m_selection.index);
    // Each arrow press takes a new gesture number of its own.
    m_document.movePlacement(m_selection.kind, level(), m_selection.index, at.x() + dx, at.y() + dy,
                             m_document.nextGesture());
    showSelectedPosition(m_selection.kind, m_selection.index);
    if (m_hinting)
        hintAt(m_pointer);
}

void LevelCanvas::duplicateSelected()
{
    if (m_selection.index == 0 || !hasLevel())
        return;
    const Settings &settings = m_document.settings();
    const Selection original = m_selection;
    const QPoint at = positionOf(original.kind, original.index);
    // The copy is offset by one grid step on both axes. On an Error the message is shown and the
    // selection stays on the original.
    try {
        m_document.duplicatePlacement(original.kind, level(), original.index,
                                      at.x() + settings.gridWidth, at.y() + settings.gridHeight);
    } catch (const Error &error) {
        emit statusMessage(errorText(error));
        return;
    }
    // The code takes the copy to be the last placement of its kind, and selects it.
    const int copy = placementCount(m_document.project(), original.kind, level());
    select({original.kind, copy});
    showSelectedPosition(original.kind, copy);
}

} // namespace zor::gui
