#pragma once

#include "model/project.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zor::gui {

// The MIDlet's name, vendor, version and icon, as the generated game announces itself.
class TfmSetup_midp : public QDialog
{
public:
    TfmSetup_midp(Project &project, QWidget *parent = nullptr);

    // Stores the fields into the project. A field with a control character or a character the
    // project file cannot hold, or a version that is not "major.minor[.micro]", is refused
    // with a message and nothing is stored.
    void store();

private:
    void confirm();

    Project &m_project;
    QLabel *m_refusal = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_vendor = nullptr;
    QLineEdit *m_version = nullptr;
    QLineEdit *m_icon = nullptr;
};

} // namespace zor::gui
