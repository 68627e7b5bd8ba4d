/*
 * Builds the trajectory panel with fixed geometry and then keeps it in step with the overlay and
 * the document. The path number field sets the overlay's slot, and the overlay's own slot changes
 * are written back quietly. The start point's range follows the number of points in the
 * trajectory. The three direction fields show the chosen point's successors and write user edits
 * through the document. The overlay's active state shows or hides the panel. Document signals
 * re-read the values, and the panel resets to point 0 only when the level, slot or project
 * changes.
 */
#include "tfrred_gener.h"

#include "editing/pathgeometry.h"
#include "gui/common/columnparts.h"
#include "gui/dialogs/numberfield.h"
#include "gui/document/projectdocument.h"
#include "trajectoryoverlay.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace zor::gui {
namespace {

constexpr int margin = 4;
constexpr int rowHeight = 22;
constexpr int captionPadding = 6;
// This is the floor for the shrinking loop below, so a caption that never fits stops at this size.
constexpr double minimumCaptionPoints = 6;

QLabel *label(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *caption = new QLabel(text, parent);
    caption->setGeometry(geometry);
    return caption;
}

// Ranges and values are set later, by the constructor and by showPath and showSuccessors.
NumberField *spinBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new NumberField(name, 0, 0, parent);
    box->setGeometry(geometry);
    return box;
}

} // namespace

TfrRed_gener::TfrRed_gener(ProjectDocument &document, TrajectoryOverlay &overlay, QWidget *parent)
    : QFrame(parent)
    , m_document(document)
    , m_overlay(overlay)
{
    setObjectName("TfrRed_gener");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    resize(panelWidth, panelHeight);
    QLabel *caption = columnCaption("Траектории");
    caption->setParent(this);
    caption->setGeometry(0, 0, panelWidth, caption->height());

    const int fieldLeft = 112;
    // With a 160-pixel panel the fields are 160 − 112 − 4 = 44 pixels wide.
    const int fieldWidth = panelWidth - fieldLeft - margin;
    label("номер траектории", this, {margin, 26, fieldLeft - margin, rowHeight});
    m_pathNumber = spinBox(this, "pathNumber", {fieldLeft, 26, fieldWidth, rowHeight});
    m_pathNumber->setRange(firstEditedPath, lastEditedPath);
    m_pathNumber->setValue(m_overlay.pathSlot());
    label("начальная точка", this, {margin, 54, fieldLeft - margin, rowHeight});
    m_startPoint = spinBox(this, "startPoint", {fieldLeft, 54, fieldWidth, rowHeight});
    label("направления", this, {margin, 80, panelWidth - 2 * margin, 18});
    // (160 − 16) / 3 = 48, so the three fields start at x = 4, 56 and 108 and the last ends at
    // 156, leaving the same 4-pixel margin on the right.
    const int directionWidth = (panelWidth - 4 * margin) / 3;
    for (int which = 1; which <= 3; ++which) {
        NumberField *field = spinBox(
            this, QString("direction%1").arg(which),
            {margin + (which - 1) * (directionWidth + margin), 100, directionWidth, rowHeight});
        m_directions[size_t(which - 1)] = field;
        // The lambda captures which by value, so each field stores to its own successor number, 1,
        // 2 or 3.
        connect(field, &QSpinBox::valueChanged, this,
                [this, which](int successor) { storeSuccessor(which, successor); });
    }
    m_removeLast = new QPushButton("удалить последнюю точку", this);
    m_removeLast->setGeometry(margin, 132, panelWidth - 2 * margin, 26);
    // The caption is nearly as wide as the panel; with a wide font it is set smaller to fit.
    QFont font = m_removeLast->font();
    // The size drops by half a point until the text fits the button's width less 12 pixels of
    // padding, or until it reaches 6 points. On a 152-pixel button the text must measure 140
    // pixels or less.
    while (QFontMetrics(font).horizontalAdvance(m_removeLast->text()) >
               m_removeLast->width() - 2 * captionPadding &&
           font.pointSizeF() > minimumCaptionPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_removeLast->setFont(font);
    auto *hint = label("Щелчок на уровне ставит точку, перетаскивание двигает её.", this,
                       {margin, 162, panelWidth - 2 * margin, 34});
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);

    // setPathSlot clamps the number and also switches the overlay on, so editing the number enters
    // trajectory mode even when the number is unchanged after clamping.
    connect(m_pathNumber, &QSpinBox::valueChanged, &m_overlay, &TrajectoryOverlay::setPathSlot);
    connect(m_startPoint, &QSpinBox::valueChanged, this, &TfrRed_gener::showSuccessors);
    connect(m_removeLast, &QPushButton::clicked, this,
            [this] { m_document.removeLastPathPoint(m_overlay.level(), m_overlay.pathSlot()); });
    connect(&m_overlay, &TrajectoryOverlay::pathSlotChanged, this, [this](int path) {
        // With signals blocked, writing the overlay's slot back into the field does not call
        // setPathSlot again.
        const QSignalBlocker quiet(m_pathNumber);
        m_pathNumber->setValue(path);
        startOver();
    });
    connect(&m_overlay, &TrajectoryOverlay::activeChanged, this, [this](bool active) {
        // The values are refreshed and the panel raised above its siblings before it becomes
        // visible, so it never shows stale numbers.
        if (active) {
            showPath();
            raise();
        }
        setVisible(active);
    });
    connect(&m_document, &ProjectDocument::placementsChanged, this, [this](int level) {
        if (level == m_overlay.level())
            showPath();
    });
    // Level operations announce the current level again without changing it.
    connect(&m_document, &ProjectDocument::currentLevelChanged, this, [this] {
        // m_shownLevel is the level of the last showPath. Only a real change of level resets the
        // chosen point; a repeat announcement just re-reads the values and keeps the point.
        if (m_overlay.level() != m_shownLevel)
            startOver();
        else
            showPath();
    });
    connect(&m_document, &ProjectDocument::projectReplaced, this, &TfrRed_gener::startOver);
    setVisible(m_overlay.isActive());
    startOver();
}

void TfrRed_gener::startOver()
{
    {
        // These setValue calls are silent. Otherwise a reset direction field would call
        // storeSuccessor and write 0 into the document, and the start point would run
        // showSuccessors an extra time before showPath.
        const QSignalBlocker quiet(m_startPoint);
        m_startPoint->setValue(0);
    }
    for (QSpinBox *field : m_directions) {
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
    showPath();
}

void TfrRed_gener::showPath()
{
    m_shownLevel = m_overlay.level();
    const Trajectory *path = m_overlay.trajectory();
    // With no level there is no trajectory, and the count is 0. Otherwise the point count is held
    // to 0…maxPoints.
    const int count = path ? std::clamp(path->pointCount, 0, maxPoints) : 0;
    // Lowering the maximum also pulls a chosen point above it down to the new count. This happens
    // silently, and the showSuccessors call below reads the clamped value.
    if (m_startPoint->maximum() != count) {
        const QSignalBlocker quiet(m_startPoint);
        m_startPoint->setMaximum(count);
    }
    // Without a current level the start point cannot be chosen at all.
    m_startPoint->setEnabled(path != nullptr);
    // The button is disabled when the trajectory has no points.
    m_removeLast->setEnabled(count > 0);
    showSuccessors();
}

void TfrRed_gener::showSuccessors()
{
    const Trajectory *path = m_overlay.trajectory();
    const int count = path ? std::clamp(path->pointCount, 0, maxPoints) : 0;
    // Point 0 means no point is chosen. The fields are then disabled and keep whatever values they
    // hold.
    const int point = m_startPoint->value();
    for (int which = 1; which <= 3; ++which) {
        QSpinBox *field = direction(which);
        const QSignalBlocker quiet(field);
        field->setEnabled(point > 0);
        // A successor may name a point removed since; it is shown as it is stored. A field
        // is set only when it differs, so that typing in it goes on undisturbed.
        const int successor = point > 0 ? successorField(*path, point, which) : field->value();
        // The range reaches the larger of the count and the stored successor, so a stored value is
        // never clamped. For example, 4 points with a stored successor of 6 give a range of 0…6.
        if (field->maximum() != std::max(count, successor))
            field->setRange(0, std::max(count, successor));
        if (field->value() != successor)
            field->setValue(successor);
    }
}

void TfrRed_gener::storeSuccessor(int which, int successor)
{
    // Only a user's edit reaches this point, because every change the code makes to a direction
    // field is made with signals blocked. The value is stored for the point chosen in the start
    // field.
    m_document.setPathSuccessor(m_overlay.level(), m_overlay.pathSlot(), m_startPoint->value(),
                                which, successor);
}

} // namespace zor::gui
