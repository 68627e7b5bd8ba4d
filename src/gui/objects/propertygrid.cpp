/*
 * Edits the property values of one definition through a column of line edits, one per property,
 * above a red problem label. Each keystroke goes straight into the document under a gesture
 * number, so the keys typed into one field form one undo step. Leaving a field fills an emptied
 * value with "0", closes the gesture and checks the value with propertyValueError.
 * definitionChanged redraws the fields when the shown definition is changed elsewhere.
 */
#include "propertygrid.h"

#include "gui/document/projectdocument.h"
#include "model/validation.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zor::gui {

PropertyGrid::PropertyGrid(ProjectDocument &document, ObjectKind kind, QWidget *parent)
    : QGroupBox("Свойства объекта", parent)
    , m_document(document)
    , m_kind(kind)
    , m_problem(new QLabel(this))
{
    setObjectName("propertyGrid");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setVerticalSpacing(2);
    // Properties count from 1, so field k sits in grid row k - 1 and at index k - 1 of m_fields.
    for (int property = 1; property <= propertyCount; ++property) {
        const QString caption = QString("Свойство%1").arg(property);
        auto *field = new QLineEdit(this);
        field->setObjectName(QString("property%1").arg(property));
        m_fields[std::size_t(property - 1)] = field;
        layout->addWidget(new QLabel(caption, this), property - 1, 0);
        layout->addWidget(field, property - 1, 1);
        // textEdited fires only on user edits and not on setText, so showValues repainting a field
        // never writes back into the project.
        connect(field, &QLineEdit::textEdited, this,
                [this, property](const QString &text) { typed(property, text); });
        connect(field, &QLineEdit::editingFinished, this, [this, property] { left(property); });
    }
    m_problem->setObjectName("propertyProblem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet("color: #b00000;");
    m_problem->hide();
    // The problem label spans both columns in the row below the last property.
    layout->addWidget(m_problem, propertyCount, 0, 1, 2);

    // An undo or another view changed a value: the field shows the project's value.
    connect(&m_document, &ProjectDocument::definitionChanged, this,
            [this](ObjectKind changedKind, int slot) {
                if (changedKind == m_kind && slot == m_slot)
                    showValues();
            });
}

void PropertyGrid::showDefinition(int slot)
{
    m_slot = slot;
    // Another definition starts a new undo step and drops the previous definition's problem.
    m_gesture = 0;
    m_problem->clear();
    m_problem->hide();
    showValues();
}

QString PropertyGrid::problem() const
{
    return m_problem->text();
}

const std::string *PropertyGrid::storedValue(int property) const
{
    const Project &project = m_document.project();
    const bool fon = m_kind == ObjectKind::Fon;
    // Slot 0, or a slot beyond the kind's count, gives null; the fields are then disabled, and
    // typing or leaving does nothing.
    if (m_slot < 1 || m_slot > (fon ? project.fonCount : project.activeCount))
        return nullptr;
    return fon ? &project.fonObjects[m_slot].propValues[property]
               : &project.activeObjects[m_slot].propValues[property];
}

void PropertyGrid::showValues()
{
    for (int property = 1; property <= propertyCount; ++property) {
        const std::string *value = storedValue(property);
        QLineEdit *shown = field(property);
        shown->setEnabled(value != nullptr);
        const QString text = value ? QString::fromStdString(*value) : QString();
        // The text is set only when it differs, so a field that already holds the project's value
        // keeps its cursor.
        if (shown->text() != text)
            shown->setText(text);
    }
}

void PropertyGrid::typed(int property, const QString &text)
{
    if (!storedValue(property))
        return;
    // A new gesture is taken on the first key after showDefinition or after a field was left, or
    // when typing moves to another property. For example, "1" then "2" in property 3 share one
    // gesture, and a key in property 4 then takes another.
    if (m_gesture == 0 || m_gestureProperty != property) {
        m_gesture = m_document.nextGesture();
        m_gestureProperty = property;
    }
    m_document.setPropertyValue(m_kind, m_slot, property, text.toStdString(), m_gesture);
}

void PropertyGrid::left(int property)
{
    const std::string *value = storedValue(property);
    if (!value)
        return;
    // An emptied field stands for 0, in the same step as the keys that emptied it.
    if (value->empty())
        typed(property, "0");
    // With the gesture cleared, the next key, even in this same field, starts a new undo step.
    m_gesture = 0;
    const Project &project = m_document.project();
    const std::string &name = m_kind == ObjectKind::Fon ? project.fonObjects[m_slot].name
                                                        : project.activeObjects[m_slot].name;
    // The value is judged only here, so partial input such as "-" is not flagged while it is being
    // typed.
    const std::optional<std::string> error =
        propertyValueError(name, QString("Свойство%1").arg(property).toStdString(), *value);
    m_problem->setText(error ? QString::fromStdString(*error) : QString());
    m_problem->setVisible(error.has_value());
}

} // namespace zor::gui
