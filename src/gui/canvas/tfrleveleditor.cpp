/*
 * Hosts the level canvas in a scroll area under a header and a tool row, and keeps those controls
 * in step with the ProjectDocument. The zoom track bar is the only control that changes the zoom:
 * the slider sets the document's zoom, and the document's zoomChanged signal writes the number
 * into the read-only field. The W and H fields show the current level's size and write edits back
 * through resizeLevel. Canvas signals for readouts, panning and Ctrl+wheel zoom land in the
 * labels, in pan and in zoomBy.
 */
#include "tfrleveleditor.h"

#include "editing/canvasgeometry.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/document/projectdocument.h"
#include "gui/trajectories/trajectoryoverlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

// Upper bound of both size fields; the lower bound is 1.
constexpr int maxLevelSide = 10000;
constexpr int startTrackPosition = 50;

// Starts disabled; showLevelSize enables it only while a valid level is current.
NumberField *sizeBox(const char *name)
{
    auto *box = new NumberField(name, 1, maxLevelSide);
    box->setEnabled(false);
    return box;
}

} // namespace

TFrLevelEditor::TFrLevelEditor(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName("TFrLevelEditor");
    // The canvas is created before buildTools runs, because the grid button is connected straight
    // to it there.
    m_canvas = new LevelCanvas(document);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName("frPos_Obj1");
    m_scroll->setWidget(m_canvas);
    // The canvas keeps the size it sets for itself, and the scroll bars appear whenever it is
    // bigger than the viewport.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Fills the part of the viewport that the canvas does not cover with the canvas frame colour.
    QPalette palette = m_scroll->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(LevelCanvas::frameBackground));
    m_scroll->setPalette(palette);
    m_scroll->setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both builders must run before the connections below, which use the readout labels and the
    // zoom slider that they create.
    layout->addWidget(buildHeader());
    layout->addWidget(buildTools());
    layout->addWidget(m_scroll, 1);

    connect(m_canvas, &LevelCanvas::pointerReadout, m_pointerReadout, &QLabel::setText);
    connect(m_canvas, &LevelCanvas::selectedReadout, m_selectedReadout, &QLabel::setText);
    connect(m_canvas, &LevelCanvas::statusMessage, this, &TFrLevelEditor::statusMessage);
    connect(m_canvas, &LevelCanvas::panRequested, this, &TFrLevelEditor::pan);
    connect(m_canvas, &LevelCanvas::zoomStepRequested, this, &TFrLevelEditor::zoomBy);
    connect(&document, &ProjectDocument::zoomChanged, this,
            [this](int zoom) { m_zoomField->setText(QString::number(zoom)); });
    // A new project resets the slider to its start position, and that reset goes through
    // valueChanged into setZoom. QSlider emits nothing if the slider was already at 50.
    connect(&document, &ProjectDocument::projectReplaced, this, [this] {
        m_zoomTrackBar->setValue(startTrackPosition);
        showLevelSize();
    });
    connect(&document, &ProjectDocument::currentLevelChanged, this, &TFrLevelEditor::showLevelSize);
    connect(&document, &ProjectDocument::levelsChanged, this, &TFrLevelEditor::showLevelSize);
    showLevelSize();
}

QWidget *TFrLevelEditor::buildHeader()
{
    auto *header = new QWidget;
    header->setObjectName("header");
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(6, 2, 2, 2);
    auto *caption = new QLabel("Размещение объектов");
    caption->setObjectName("caption");
    row->addWidget(caption);
    row->addStretch(1);
    // Only emits closeRequested; hiding the panel is left to whoever listens.
    auto *close = new QToolButton;
    close->setObjectName("close");
    close->setText("×");
    close->setAutoRaise(true);
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &TFrLevelEditor::closeRequested);
    return header;
}

QWidget *TFrLevelEditor::buildTools()
{
    auto *tools = new QWidget;
    auto *row = new QHBoxLayout(tools);
    row->setContentsMargins(4, 2, 4, 2);

    m_gridButton = new QToolButton;
    m_gridButton->setObjectName("gridButton");
    m_gridButton->setText("Сетка");
    m_gridButton->setToolTip("Показать или скрыть сетку");
    m_gridButton->setCheckable(true);
    connect(m_gridButton, &QToolButton::toggled, m_canvas, &LevelCanvas::setGridVisible);
    m_trajectoryButton = new QToolButton;
    m_trajectoryButton->setObjectName("trajectoryButton");
    m_trajectoryButton->setText("Траектории");
    m_trajectoryButton->setToolTip("Редактировать траектории уровня");
    m_trajectoryButton->setCheckable(true);
    // Stays disabled until setOverlay supplies something for it to switch.
    m_trajectoryButton->setEnabled(false);
    // The click only flips the overlay; the checked state is then set again from the overlay's
    // activeChanged signal (see setOverlay).
    connect(m_trajectoryButton, &QToolButton::clicked, this, [this] {
        if (m_overlay)
            m_overlay->setActive(!m_overlay->isActive());
    });

    m_zoomTrackBar = new QSlider(Qt::Horizontal);
    m_zoomTrackBar->setObjectName("zoomTrackBar");
    m_zoomTrackBar->setRange(0, 100);
    m_zoomTrackBar->setValue(startTrackPosition);
    m_zoomTrackBar->setTickPosition(QSlider::NoTicks);
    m_zoomTrackBar->setFixedWidth(150);
    connect(m_zoomTrackBar, &QSlider::valueChanged, this,
            [this](int position) { m_document.setZoom(zoomOfTrackPosition(position)); });
    // Read-only display, filled here once and afterwards only by zoomChanged.
    m_zoomField = new QLineEdit(QString::number(m_document.zoom()));
    m_zoomField->setObjectName("zoomField");
    m_zoomField->setReadOnly(true);
    m_zoomField->setFixedWidth(40);

    m_widthBox = sizeBox("widthBox");
    m_heightBox = sizeBox("heightBox");
    // Each lambda captures its own box, so resizeLevel learns which field the user moved.
    for (NumberField *box : {m_widthBox, m_heightBox})
        connect(box, &QSpinBox::valueChanged, this, [this, box] { resizeLevel(*box); });

    m_pointerReadout = new QLabel("Мышь ");
    m_pointerReadout->setObjectName("pointerReadout");
    m_selectedReadout = new QLabel("ВО");
    m_selectedReadout->setObjectName("selectedReadout");
    for (QLabel *readout : {m_pointerReadout, m_selectedReadout}) {
        readout->setFrameShape(QFrame::Panel);
        readout->setFrameShadow(QFrame::Sunken);
        readout->setMinimumWidth(130);
    }

    row->addWidget(m_gridButton);
    row->addWidget(m_trajectoryButton);
    row->addSpacing(8);
    row->addWidget(new QLabel("Масштаб"));
    row->addWidget(m_zoomTrackBar);
    row->addWidget(m_zoomField);
    row->addSpacing(8);
    row->addWidget(new QLabel("W"));
    row->addWidget(m_widthBox);
    row->addWidget(new QLabel("H"));
    row->addWidget(m_heightBox);
    row->addSpacing(8);
    row->addWidget(m_pointerReadout);
    row->addWidget(m_selectedReadout);
    row->addStretch(1);
    return tools;
}

// The overlay is dereferenced, so it must not be null. The button's checked state is copied from
// it once here and then follows activeChanged.
void TFrLevelEditor::setOverlay(TrajectoryOverlay *overlay)
{
    m_overlay = overlay;
    m_canvas->setOverlay(overlay);
    m_trajectoryButton->setEnabled(true);
    m_trajectoryButton->setChecked(overlay->isActive());
    connect(overlay, &TrajectoryOverlay::activeChanged, m_trajectoryButton,
            &QToolButton::setChecked);
}

void TFrLevelEditor::showLevelSize()
{
    const Project &project = m_document.project();
    const int level = m_document.currentLevel();
    // Levels count from 1 and index levelWidth and levelHeight directly. For example, with
    // levelCount 3, levels 1 to 3 are open, while level 0 disables both fields and leaves their
    // old numbers in place.
    const bool open = level >= 1 && level <= std::min(project.levelCount, maxLevels);
    // Without these blockers, each setValue would fire valueChanged and send a resize of the level
    // to its own size back into the document.
    const QSignalBlocker blockWidth(m_widthBox);
    const QSignalBlocker blockHeight(m_heightBox);
    m_widthBox->setEnabled(open);
    m_heightBox->setEnabled(open);
    if (open) {
        m_widthBox->setValue(project.levelWidth[level]);
        m_heightBox->setValue(project.levelHeight[level]);
    }
}

void TFrLevelEditor::resizeLevel(NumberField &changed)
{
    // Sends both fields, not just the one that changed, because the document takes the whole new
    // size at once.
    m_document.resizeLevel(m_document.currentLevel(), m_widthBox->value(), m_heightBox->value(),
                           changed.gesture(m_document));
}

void TFrLevelEditor::zoomBy(int steps, const QPoint &anchor)
{
    // The level point under the pointer stays under it.
    const QPoint inView = m_canvas->mapTo(m_scroll->viewport(), anchor);
    // The anchor is in canvas pixels at the current zoom, so dividing by zoom/100 gives level
    // units. For example, x 300 at zoom 200 is level x 150.
    const double levelX = anchor.x() * 100.0 / m_document.zoom();
    const double levelY = anchor.y() * 100.0 / m_document.zoom();
    // The slider's valueChanged calls setZoom synchronously, so the zoom read on the next line is
    // already the new one. The clamp keeps the slider within 0..100.
    m_zoomTrackBar->setValue(std::clamp(m_zoomTrackBar->value() + steps * zoomNotch, 0, 100));
    const double scale = m_document.zoom() / 100.0;
    // Puts the level point back under the pointer. For example, level x 150 at a new zoom of 100
    // is canvas x 150; with the pointer 40 px into the viewport, the scroll bar goes to 110.
    m_scroll->horizontalScrollBar()->setValue(int(levelX * scale) - inView.x());
    m_scroll->verticalScrollBar()->setValue(int(levelY * scale) - inView.y());
}

void TFrLevelEditor::pan(const QPoint &delta)
{
    // QScrollBar::setValue clamps to its range, so a drag past an edge simply stops there.
    QScrollBar *horizontal = m_scroll->horizontalScrollBar();
    QScrollBar *vertical = m_scroll->verticalScrollBar();
    horizontal->setValue(horizontal->value() + delta.x());
    vertical->setValue(vertical->value() + delta.y());
}

} // namespace zor::gui
