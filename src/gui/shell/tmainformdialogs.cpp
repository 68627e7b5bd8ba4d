// The dialogs the main window opens: the edit history, the names and properties of levels and
// objects, the settings, the MIDlet's properties, the about box, the source editor and the
// product page.
#include "tmainform.h"

#include "dialogprompts.h"
#include "gui/common/qtbridge.h"
#include "gui/dialogs/taboutbox.h"
#include "gui/dialogs/tfmsetup_midp.h"
#include "gui/dialogs/tfmsetup_ur.h"
#include "gui/dialogs/tsetup.h"
#include "gui/document/projectdocument.h"
#include "gui/srcview/tfmcode_red.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUndoView>
#include <QUrl>
#include <QVBoxLayout>

namespace zor::gui {

void TMainform::showHistory()
{
    if (!m_history) {
        m_history = new QDialog(this, Qt::Tool);
        m_history->setObjectName("history");
        m_history->setWindowTitle("История правок");
        auto *view = new QUndoView(m_document->undoStack());
        view->setEmptyLabel("<начало>");
        auto *layout = new QVBoxLayout(m_history);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        m_history->resize(260, 320);
    }
    m_history->show();
    m_history->raise();
}

void TMainform::showNameDialog(CreatedKind kind)
{
    TfmSetup_ur dialog(*m_document, this);
    dialog.start(kind);
    // A new level is as large as the phone screen, so that it takes placements at once.
    if (kind == CreatedKind::Level)
        dialog.setLevelSize(m_settings.screenWidth, m_settings.screenHeight);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new level or object opens under its own tab.
    if (kind == CreatedKind::Level) {
        openLevel(project().levelCount);
        return;
    }
    // A new object of the kind the list does not show would appear nowhere: show its kind.
    const ObjectKind objectKind = kind == CreatedKind::Fon ? ObjectKind::Fon : ObjectKind::Active;
    showKindInList(objectKind);
    openObject(objectKind,
               objectKind == ObjectKind::Fon ? project().fonCount : project().activeCount);
}

void TMainform::showLevelProperties(int level)
{
    TfmSetup_ur dialog(*m_document, this);
    dialog.startProperties(level);
    dialog.exec();
}

void TMainform::showSettingsDialog()
{
    m_prompts->reportFailure([this] {
        TSetup dialog(m_folders.user, this);
        if (dialog.exec() == QDialog::Accepted)
            applySettings(dialog.settings());
    });
}

void TMainform::showMidletDialog()
{
    TfmSetup_midp(*m_document, this).exec();
}

void TMainform::showAboutBox()
{
    TAboutBox(this).exec();
}

void TMainform::showSourceEditor()
{
    TFmCode_red(m_folders, project().projectDir, this).exec();
}

void TMainform::openProductPage()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(m_folders.helpPage())));
}

} // namespace zor::gui
