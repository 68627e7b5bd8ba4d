#pragma once

#include "model/project.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;

namespace zor::gui {

class ProjectDocument;

// The five property values of one definition ("Свойство1" … "Свойство5"). Each key typed
// reaches the project at once, the keys typed into one field before it is left being one undo
// step; whether the value is an integer expression is judged when the field is left, so that
// "-5" and "2*3" can be typed, and a value left empty becomes "0".
class PropertyGrid : public QGroupBox
{
    Q_OBJECT

public:
    PropertyGrid(ProjectDocument &document, ObjectKind kind, QWidget *parent = nullptr);

    // Shows definition `slot` of the grid's kind; 0 shows no values and takes none.
    void showDefinition(int slot);
    // Property 1..5.
    QLineEdit *field(int property) const { return m_fields[std::size_t(property - 1)]; }
    // What was wrong with the value of the field last left; empty when it was sound.
    QString problem() const;

private:
    const std::string *storedValue(int property) const;
    void showValues();
    void typed(int property, const QString &text);
    void left(int property);

    ProjectDocument &m_document;
    ObjectKind m_kind;
    int m_slot = 0;
    std::array<QLineEdit *, propertyCount> m_fields{};
    QLabel *m_problem = nullptr;
    int m_gesture = 0;
    int m_gestureProperty = 0;
};

} // namespace zor::gui
