#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zor::gui {

class ProjectDocument;

// The MIDlet's name, vendor, version and icon, as the generated game announces itself.
class TfmSetup_midp : public QDialog
{
public:
    explicit TfmSetup_midp(ProjectDocument &document, QWidget *parent = nullptr);

    // Stores the fields into the project as one undo step. A field with a control character or
    // a character the project file cannot hold, or a version that is not "major.minor[.micro]",
    // is refused with a message and nothing is stored.
    void store();

private:
    void confirm();

    ProjectDocument &m_document;
    QLabel *m_refusal = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_vendor = nullptr;
    QLineEdit *m_version = nullptr;
    QLineEdit *m_icon = nullptr;
};

} // namespace zor::gui
