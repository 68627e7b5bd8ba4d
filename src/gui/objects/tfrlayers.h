#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace zor::gui {

class ProjectDocument;

// The layer filter: four exclusive buttons choosing which layer the level canvas draws, all
// of them (0) or layer 1, 2 or 3. The choice is the document's view state.
class TfrLayers : public QWidget
{
public:
    TfrLayers(ProjectDocument &document, QWidget *parent);

    // The button of a filter value 0..3.
    QPushButton *layerButton(int layer) const;

private:
    void showFilter();

    ProjectDocument &m_document;
    QButtonGroup *m_group = nullptr;
};

} // namespace zor::gui
