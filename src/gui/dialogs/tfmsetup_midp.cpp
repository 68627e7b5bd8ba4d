/*
 * Edits the MIDlet's identity fields in a fixed-size dialog. The line-text validator checks each
 * field as it is typed and reports into the shared refusal label. On "Да", confirm calls store,
 * which checks every field again with midletFieldError and only then writes all four to the
 * document in one call. A refused field throws, and confirm turns the exception into refusal text,
 * so the dialog stays open.
 */
#include "tfmsetup_midp.h"

#include "base/error.h"
#include "dialogbuttons.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "linetextvalidator.h"
#include "model/validation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TfmSetup_midp::TfmSetup_midp(ProjectDocument &document, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_refusal(refusalLabel())
{
    const Project &project = document.project();
    setWindowTitle("fmSetup_midp");
    auto *layout = new QVBoxLayout(this);
    // Builds one captioned field, makes the label its buddy, and returns both widgets so that the
    // caller can hide the icon's pair.
    auto field = [this, layout](MidletField which, const char *name, const std::string &value) {
        const QString caption = QString::fromStdString(midletFieldCaption(which));
        auto *label = new QLabel(caption);
        auto *edit = new QLineEdit(QString::fromStdString(value));
        edit->setObjectName(name);
        refuseWhatALineCannotHold(edit, caption, m_refusal);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        return std::pair{label, edit};
    };
    m_name = field(MidletField::Name, "midletName", project.midletName).second;
    m_vendor = field(MidletField::Vendor, "midletVendor", project.midletVendor).second;
    m_version = field(MidletField::Version, "midletVersion", project.midletVersion).second;
    auto [iconLabel, icon] = field(MidletField::Icon, "midletIcon", project.midletIcon);
    // The icon's label and field are hidden, but the field still holds the project's icon, so
    // store checks it and writes it back with the other fields.
    iconLabel->hide();
    icon->hide();
    m_icon = icon;
    layout->addWidget(m_refusal, 1);

    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &TfmSetup_midp::confirm);
    setFixedSize(218, 269);
}

void TfmSetup_midp::store()
{
    // Every field is checked before anything is written, so a refused field leaves the project as
    // it was.
    for (auto [which, edit] :
         {std::pair{MidletField::Name, m_name}, std::pair{MidletField::Vendor, m_vendor},
          std::pair{MidletField::Version, m_version}, std::pair{MidletField::Icon, m_icon}}) {
        if (const auto error = midletFieldError(which, edit->text().toStdString()))
            throw Error(*error);
    }
    m_document.setMidletIdentity(m_name->text().toStdString(), m_vendor->text().toStdString(),
                                 m_version->text().toStdString(), m_icon->text().toStdString());
}

void TfmSetup_midp::confirm()
{
    try {
        store();
        accept();
    } catch (const std::exception &error) {
        m_refusal->setText(errorText(error));
    }
}

} // namespace zor::gui
