#pragma once

#include <QDialog>

class QLineEdit;

namespace zor::gui {

class ProjectDocument;

// The MIDlet's name, vendor, version and icon, as the generated game announces itself.
class TfmSetup_midp : public QDialog
{
public:
    explicit TfmSetup_midp(ProjectDocument &document, QWidget *parent = nullptr);

    // Stores the fields into the project (one undo step).
    void store();

private:
    ProjectDocument &m_document;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_vendor = nullptr;
    QLineEdit *m_version = nullptr;
    QLineEdit *m_icon = nullptr;
};

} // namespace zor::gui
