/*
 * Shows the layer filter as four checkable buttons in one exclusive button group, with ids 0 to 3
 * matching the filter values. A click sets the filter in the document. The document's
 * layerFilterChanged and projectReplaced signals then check the button of the current value, so
 * the buttons follow the document rather than their own clicks.
 */
#include "tfrlayers.h"

#include "gui/common/columnparts.h"
#include "gui/document/projectdocument.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace zor::gui {

TfrLayers::TfrLayers(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_group(new QButtonGroup(this))
{
    setObjectName("TfrLayers");
    QLabel *caption = columnCaption("Слои");
    caption->setParent(this);
    caption->setGeometry(0, 0, 160, caption->height());
    const char *const texts[] = {"Все слои", "Слой 1", "Слой 2", "Слой 3"};
    for (int layer = 0; layer < 4; ++layer) {
        auto *button = new QPushButton(texts[layer], this);
        button->setCheckable(true);
        button->setGeometry(0, 20 + layer * 30, 160, 30);
        m_group->addButton(button, layer);
    }
    connect(m_group, &QButtonGroup::idClicked, &m_document, &ProjectDocument::setLayerFilter);
    connect(&m_document, &ProjectDocument::layerFilterChanged, this, &TfrLayers::showFilter);
    connect(&m_document, &ProjectDocument::projectReplaced, this, &TfrLayers::showFilter);
    showFilter();
}

QPushButton *TfrLayers::layerButton(int layer) const
{
    return static_cast<QPushButton *>(m_group->button(layer));
}

void TfrLayers::showFilter()
{
    // A filter value with no button checks nothing, and the last checked button stays pressed.
    if (QAbstractButton *shown = m_group->button(m_document.layerFilter()))
        shown->setChecked(true);
}

} // namespace zor::gui
