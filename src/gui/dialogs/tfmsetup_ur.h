#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace zor::gui {

class ProjectDocument;

enum class CreatedKind
{
    Level,
    Fon,
    Active
};

// Asks for the name of a new level, background object or active object and creates it.
class TfmSetup_ur : public QDialog
{
public:
    explicit TfmSetup_ur(ProjectDocument &document, QWidget *parent = nullptr);

    // Chooses what "Да" creates and words the dialog for it; a level's width and height show
    // with its name.
    void start(CreatedKind kind);
    // Shows a level's name, width and height for changing them instead.
    void startProperties(int level);
    void setName(const QString &name);
    void setLevelSize(int width, int height);
    // Creates the level or definition, or changes the level; an empty name does nothing and
    // returns false, as does a dialog that was never started. A full table, a character the
    // project file cannot hold, and an object whose picture file would be another's are
    // refused with a message.
    bool create();

private:
    void confirm();

    ProjectDocument &m_document;
    std::optional<CreatedKind> m_kind;
    int m_level = 0; // the level whose properties are shown, 0 when creating
    QLabel *m_prompt = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_refusal = nullptr;
    QWidget *m_sizeRow = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
};

} // namespace zor::gui
