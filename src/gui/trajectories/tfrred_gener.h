#pragma once

#include "gui/dialogs/numberfield.h"

#include <QFrame>

#include <array>

class QLabel;
class QPushButton;

namespace zor::gui {

class ProjectDocument;
class TrajectoryOverlay;

// The trajectory panel "Траектории": which trajectory of the current level is edited, the
// successors of one of its points, and the removal of its last point. It is shown while the
// canvas is in trajectory mode, where presses add and drag the points.
class TfrRed_gener : public QFrame
{
public:
    static constexpr int panelWidth = 160;
    static constexpr int panelHeight = 200;

    TfrRed_gener(ProjectDocument &document, TrajectoryOverlay &overlay, QWidget *parent);

    NumberField *pathNumber() const { return m_pathNumber; }
    NumberField *startPoint() const { return m_startPoint; }
    // The successor fields 1, 2, 3 ("направления").
    NumberField *direction(int which) const { return m_directions.at(size_t(which - 1)); }
    QPushButton *removeLastButton() const { return m_removeLast; }

private:
    // Another trajectory or level: the point and its successors start at 0.
    void startOver();
    // Limits and values from the document, the chosen point kept where it still exists.
    void showPath();
    void showSuccessors();
    void storeSuccessor(int which, int successor);

    ProjectDocument &m_document;
    TrajectoryOverlay &m_overlay;
    NumberField *m_pathNumber = nullptr;
    NumberField *m_startPoint = nullptr;
    std::array<NumberField *, 3> m_directions{};
    QPushButton *m_removeLast = nullptr;
    int m_shownLevel = 0;
};

} // namespace zor::gui
