#pragma once

#include "gui/canvas/mappicturecache.h"
#include "gui/canvas/pantool.h"
#include "gui/canvas/placementtool.h"
#include "gui/canvas/trajectorytool.h"
#include "model/project.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <map>
#include <memory>

class QMenu;

namespace zor::gui {

class ProjectDocument;
class TrajectoryOverlay;

// The level picture of the level editor: the current level at the document's zoom, its
// placements, grid, selection and phone screen, sized as the zoomed level. The mouse goes to a
// tool: the placement tool places, grabs, drags and selects placements, the pan tool scrolls,
// and in trajectory mode, where the overlay draws over the level, the trajectory tool edits
// the trajectory. Every change goes through the document.
class LevelCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr QRgb screenOutline = 0xFF64C896; // RGB(100, 200, 150)
    static constexpr QRgb selectionColour = 0xFFFF0000;
    // Around the level, in the scroll frame.
    static constexpr QRgb frameBackground = 0xFFBFDAFF; // RGB(191, 218, 255)

    struct Selection
    {
        ObjectKind kind = ObjectKind::Fon;
        int index = 0; // 0: nothing selected

        bool operator==(const Selection &) const = default;
    };

    explicit LevelCanvas(ProjectDocument &document, QWidget *parent = nullptr);

    void setOverlay(TrajectoryOverlay *overlay);
    // The kind the objects list shows: presses grab and releases select placements of it.
    void setShownKind(ObjectKind kind);
    bool isGridVisible() const { return m_gridVisible; }
    void setGridVisible(bool visible);

    Selection selection() const { return m_selection; }
    // The selected placement's frame in canvas pixels; empty when nothing is selected.
    QRect selectionFrame() const;
    bool isSpaceHeld() const { return m_spaceHeld; }
    // The pop-up menu with "Удалить" that a right-button release over a placement opens.
    QMenu *deleteMenu() const { return m_deleteMenu; }
    const MapPictureCache &mapCache() const { return m_maps; }

    // Deletes, duplicates or moves the selected placement.
    void deleteSelected();
    // Ends a press in progress as its release would, committed, so that nothing is left
    // half-dragged when the canvas goes out of sight or the history moves.
    void finishGesture();
    void duplicateSelected();
    void moveSelected(int dx, int dy);

signals:
    // "Мышь(Х:… ;Y:… )" and "ВО(Х:… ;Y:… )".
    void pointerReadout(const QString &text);
    void selectedReadout(const QString &text);
    void statusMessage(const QString &text);
    // A middle-button or Space drag: the view scrolls by `delta` screen pixels.
    void panRequested(const QPoint &delta);
    // Ctrl+wheel: the zoom goes `steps` notches up or down, keeping `anchor` (canvas pixels)
    // under the pointer.
    void zoomStepRequested(int steps, const QPoint &anchor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The placement tool acts on the canvas's selection, pointer and armed placement.
    friend class PlacementTool;

    int level() const;
    bool hasLevel() const;
    int zoom() const;
    void fitSize();
    void forgetView();
    void placementsChanged(int level);

    void paintMaps(QPainter &painter, const QRegion &exposed);
    void paintSprites(QPainter &painter, const QRegion &exposed);
    void paintArmed(QPainter &painter);
    void paintGrid(QPainter &painter, const QRect &exposed);
    const QImage &previewImage(int slot);

    // The frame of a placement in canvas pixels (the selection frame); empty for one naming
    // no definition.
    QRect placementFrame(ObjectKind kind, int index) const;
    // Where the armed placement would go, drawn while the pointer moves; empty when none.
    QRect armedFrame() const;
    bool isArmed(ObjectKind *kind = nullptr) const;
    QPoint snapped(const QPoint &canvasPoint) const;
    QPoint positionOf(ObjectKind kind, int index) const;
    void showSelectedPosition(ObjectKind kind, int index);
    void select(Selection selection);
    void hintAt(const QPoint &canvasPoint);
    // The tool that takes the mouse between gestures: the trajectory tool in trajectory mode.
    CanvasTool &modeTool();

    ProjectDocument &m_document;
    TrajectoryOverlay *m_overlay = nullptr;
    ObjectKind m_shownKind = ObjectKind::Fon;
    bool m_gridVisible = false;
    MapPictureCache m_maps;
    std::map<int, QImage> m_previews; // active definitions' previews by slot
    QMenu *m_deleteMenu = nullptr;

    int m_shownLevel = 0;
    Selection m_selection;
    Selection m_deleteTarget;
    PlacementTool m_placementTool;
    PanTool m_panTool;
    std::unique_ptr<TrajectoryTool> m_trajectoryTool; // once the overlay is set
    // The tool that took the press, until the release.
    CanvasTool *m_gestureTool = nullptr;
    Selection m_readoutOf; // the placement whose position "ВО" shows
    QPoint m_gesturePoint; // where the pointer of the gesture was last
    Qt::MouseButton m_gestureButton = Qt::NoButton;
    QPoint m_pending; // the last snapped pointer position, level pixels
    bool m_pointerSeen = false;
    bool m_spaceHeld = false;
    // Where the pointer last was and whether the status bar names what lies under it, so that
    // the note follows a placement moved by keys and goes when the pointer leaves it.
    QPoint m_pointer;
    bool m_hinting = false;
    // A drag repaints only where the placement was and is; the document's signal of the move
    // then asks for nothing more.
    bool m_movingOwnPlacement = false;
};

} // namespace zor::gui
