#include "tfrscripteditor.h"

#include "gui/common/columnparts.h"
#include "gui/common/doubleclickfilter.h"
#include "gui/document/projectdocument.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zor::gui {

TFrScriptEditor::TFrScriptEditor(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_group(new QButtonGroup(this))
    , m_menu(new QMenu(this))
{
    setObjectName("TFrScriptEditor");
    m_inner = new QWidget;
    QScrollArea *scroll = columnScroller(m_inner, buttonWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(columnCaption("Уровни"));
    column->addWidget(scroll);

    m_group->setExclusive(true);
    // The level the menu works on is the one clicked last.
    const auto current = [this] { return m_clicked; };
    connect(m_menu->addAction("Открыть уровень"), &QAction::triggered, this,
            [this, current] { emit openRequested(current()); });
    connect(m_menu->addAction("Cвойства"), &QAction::triggered, this,
            [this, current] { emit propertiesRequested(current()); });
    connect(m_menu->addAction("Переместить вверх"), &QAction::triggered, this,
            [this, current] { m_document.moveLevelUp(current()); });
    connect(m_menu->addAction("Переместить вниз"), &QAction::triggered, this,
            [this, current] { m_document.moveLevelDown(current()); });
    m_menu->addSeparator();
    m_delete = m_menu->addAction("Удалить");
    // The action is disabled while only one level exists: the project keeps one.
    connect(m_delete, &QAction::triggered, this,
            [this, current] { emit deleteRequested(current()); });

    connect(&m_document, &ProjectDocument::levelsChanged, this, &TFrScriptEditor::showLevels);
    connect(&m_document, &ProjectDocument::projectReplaced, this, &TFrScriptEditor::showLevels);
    connect(&m_document, &ProjectDocument::currentLevelChanged, this,
            &TFrScriptEditor::markCurrentLevel);
    // A click presses its button while the menu is open; a menu closed without opening the
    // level leaves the current level's button pressed again.
    connect(m_menu, &QMenu::aboutToHide, this, &TFrScriptEditor::markCurrentLevel);
    showLevels();
}

QPushButton *TFrScriptEditor::levelButton(int level) const
{
    if (level < 1 || level > m_document.project().levelCount || level > int(m_buttons.size()))
        return nullptr;
    return m_buttons[size_t(level - 1)];
}

void TFrScriptEditor::showLevels()
{
    const Project &project = m_document.project();
    while (int(m_buttons.size()) < project.levelCount) {
        const int level = int(m_buttons.size()) + 1;
        auto *button = new QPushButton(m_inner);
        button->setCheckable(true);
        button->setGeometry(0, (level - 1) * buttonHeight, buttonWidth, buttonHeight);
        m_group->addButton(button, level);
        // The row is the clicked button's own, so a click always names a real level.
        connect(button, &QPushButton::clicked, this, [this, level] { clicked(level); });
        new DoubleClickFilter(button, [this, level] {
            m_menu->hide();
            emit openRequested(level);
        });
        m_buttons.push_back(button);
    }
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int level = int(i) + 1;
        m_buttons[i]->setVisible(level <= project.levelCount);
        if (level <= project.levelCount)
            m_buttons[i]->setText(QString::fromStdString(project.levelNames[level]));
    }
    m_inner->setFixedHeight(project.levelCount * buttonHeight);
    m_delete->setEnabled(project.levelCount >= 2);
    markCurrentLevel();
}

void TFrScriptEditor::markCurrentLevel()
{
    // An exclusive group keeps one button pressed: with no current level it lets go of all.
    QPushButton *current = levelButton(m_document.currentLevel());
    m_group->setExclusive(false);
    for (QPushButton *button : m_buttons)
        button->setChecked(button == current);
    m_group->setExclusive(true);
}

void TFrScriptEditor::clicked(int level)
{
    m_clicked = level;
    QPushButton *button = m_buttons[size_t(level - 1)];
    m_menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

} // namespace zor::gui
