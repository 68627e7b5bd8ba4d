#pragma once

#include "events/catalogue.h"
#include "events/eventtable.h"
#include "model/project.h"

#include <QWidget>

#include <array>

class QListWidget;
class QMenu;
class QToolButton;

namespace zor::gui {

// The condition chooser: the five category pictures of "Общие" and the lists of background and
// active objects, each opening its menu of conditions from the catalogue. It builds nothing
// itself: a chosen item is handed on with the object it was chosen for.
class TfrNewEvent : public QWidget
{
    Q_OBJECT

public:
    static constexpr int chooserWidth = 520;
    static constexpr int chooserHeight = 65;

    explicit TfrNewEvent(QWidget *parent);

    // Refills the object lists from the project's definitions.
    void start(const Project &project);

    ChooserMode mode() const { return m_mode; }
    void setMode(ChooserMode mode) { m_mode = mode; }

    QToolButton *categoryButton(int index) const { return m_categories[size_t(index)]; }
    QListWidget *fonList() const { return m_fonList; }
    QListWidget *activeList() const { return m_activeList; }
    // The condition menus: the five categories, then the background and active objects'.
    QMenu *menu(CatalogueMenu which) const;

signals:
    // `object` and `fonName` are the object picked last in either list (N and S).
    void itemChosen(const CatalogueEntry &entry, int object, const QString &fonName);

private:
    void objectPicked(QListWidget *list, CatalogueMenu which);

    std::array<QToolButton *, 5> m_categories{};
    std::array<QMenu *, 7> m_menus{}; // by CatalogueMenu, conditions only
    QListWidget *m_fonList = nullptr;
    QListWidget *m_activeList = nullptr;
    ChooserMode m_mode = ChooserMode::New;
    int m_chosenObject = 0;
    QString m_chosenFonName;
};

} // namespace zor::gui
