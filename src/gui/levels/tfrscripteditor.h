#pragma once

#include <QWidget>

#include <vector>

class QAction;
class QButtonGroup;
class QMenu;
class QPushButton;

namespace zor::gui {

class ProjectDocument;

// The levels column: one button per level in level order, the current level's pressed (and
// the clicked one while its menu is open), and on a click the menu of what can be done with
// that level; a click changes nothing else, and a double-click opens the level. Moving and deleting
// are operations of the document; the buttons repaint from its signals.
class TFrScriptEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int buttonWidth = 160;
    static constexpr int buttonHeight = 40;

    TFrScriptEditor(ProjectDocument &document, QWidget *parent);

    // The button of a level (from 1); null beyond the levels there are.
    QPushButton *levelButton(int level) const;
    QMenu *menu() const { return m_menu; }

signals:
    // "Открыть уровень" and "Cвойства" for a level; the window opens its tab or its dialog.
    void openRequested(int level);
    void propertiesRequested(int level);
    // "Удалить" for a level; the window asks first when events name it.
    void deleteRequested(int level);

private:
    void showLevels();
    void clicked(int level);
    void markCurrentLevel();

    ProjectDocument &m_document;
    QWidget *m_inner = nullptr;
    QButtonGroup *m_group = nullptr;
    std::vector<QPushButton *> m_buttons; // button i - 1 belongs to level i
    QMenu *m_menu = nullptr;
    QAction *m_delete = nullptr;
    int m_clicked = 0; // the level the menu works on
};

} // namespace zor::gui
