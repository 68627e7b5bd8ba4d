#pragma once

#include "gui/dialogs/numberfield.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QToolButton;

namespace zor::gui {

class LevelCanvas;
class ProjectDocument;
class TrajectoryOverlay;

// The level editor "Размещение объектов": the level canvas in a scroll frame, with the grid
// and trajectory buttons, the zoom track bar and its field, the level's "W" and "H", and the
// pointer and selected-object readouts.
class TFrLevelEditor : public QWidget
{
    Q_OBJECT

public:
    // Track bar positions per notch of Ctrl+wheel.
    static constexpr int zoomNotch = 5;

    explicit TFrLevelEditor(ProjectDocument &document, QWidget *parent = nullptr);

    // The trajectory mode that the trajectory button switches.
    void setOverlay(TrajectoryOverlay *overlay);

    LevelCanvas *canvas() const { return m_canvas; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QToolButton *gridButton() const { return m_gridButton; }
    QToolButton *trajectoryButton() const { return m_trajectoryButton; }
    QSlider *zoomTrackBar() const { return m_zoomTrackBar; }
    QLineEdit *zoomField() const { return m_zoomField; }
    NumberField *widthBox() const { return m_widthBox; }
    NumberField *heightBox() const { return m_heightBox; }
    QLabel *pointerReadout() const { return m_pointerReadout; }
    QLabel *selectedReadout() const { return m_selectedReadout; }

signals:
    void statusMessage(const QString &text);
    // The header's close button: the window hides the level panel.
    void closeRequested();

private:
    QWidget *buildHeader();
    QWidget *buildTools();
    void showLevelSize();
    // Gives the current level the size the fields show, as a step of `changed`'s run.
    void resizeLevel(NumberField &changed);
    void zoomBy(int steps, const QPoint &anchor);
    void pan(const QPoint &delta);

    ProjectDocument &m_document;
    TrajectoryOverlay *m_overlay = nullptr;
    LevelCanvas *m_canvas = nullptr;
    QScrollArea *m_scroll = nullptr;
    QToolButton *m_gridButton = nullptr;
    QToolButton *m_trajectoryButton = nullptr;
    QSlider *m_zoomTrackBar = nullptr;
    QLineEdit *m_zoomField = nullptr;
    NumberField *m_widthBox = nullptr;
    NumberField *m_heightBox = nullptr;
    QLabel *m_pointerReadout = nullptr;
    QLabel *m_selectedReadout = nullptr;
};

} // namespace zor::gui
