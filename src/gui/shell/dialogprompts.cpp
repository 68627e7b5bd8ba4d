/*
 * Implements the user prompts as modal Qt dialogs parented to m_parent. All four file choosers
 * share chosenFile, which turns a cancelled dialog or an empty selection into no path. The message
 * boxes add their own buttons, and the answer depends only on which button was clicked.
 */
#include "dialogprompts.h"

#include "base/messages.h"
#include "gui/common/qtbridge.h"
#include "gui/dialogs/tfmsave_pr.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace zor::gui {
namespace {

std::optional<std::filesystem::path> chosenFile(QFileDialog &dialog)
{
    // Cancel or an empty selection gives nullopt; otherwise only the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().first());
}

} // namespace

DialogPrompts::DialogPrompts(QWidget *parent)
    : m_parent(parent)
{}

std::optional<std::filesystem::path>
DialogPrompts::projectToOpen(const std::filesystem::path &folder)
{
    QFileDialog dialog(m_parent, QString(), toQString(folder), "Файл проекта (*.zor)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<std::filesystem::path>
DialogPrompts::projectToSave(const std::filesystem::path &folder)
{
    QFileDialog dialog(m_parent, QString(), toQString(folder), "файл проекта (*.zor)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without a suffix gets one: "game" becomes "game.zor".
    dialog.setDefaultSuffix("zor");
    return chosenFile(dialog);
}

std::optional<std::filesystem::path>
DialogPrompts::pictureToOpen(const std::filesystem::path &folder, const QString &filter)
{
    // The caller supplies the filter, so the picture formats offered are chosen by the caller.
    QFileDialog dialog(m_parent, QString(), toQString(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<std::filesystem::path> DialogPrompts::soundToOpen(const std::filesystem::path &folder)
{
    QFileDialog dialog(m_parent, QString(), toQString(folder),
                       "Midi (*.mid);;Wav (*.wav);;MP3 (*.mp3)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

SaveAnswer DialogPrompts::saveChanges()
{
    switch (TfmSave_pr(m_parent).exec()) {
    case TfmSave_pr::Save:
        return SaveAnswer::Save;
    case TfmSave_pr::DontSave:
        return SaveAnswer::DontSave;
    // Any other result, including closing the dialog, counts as Cancel, so the caller keeps the
    // project.
    default:
        return SaveAnswer::Cancel;
    }
}

void DialogPrompts::showError(const QString &message)
{
    QMessageBox::critical(m_parent, "ZORS", message);
}

bool DialogPrompts::confirm(const QString &question)
{
    QMessageBox box(QMessageBox::Question, "ZORS", question, QMessageBox::NoButton, m_parent);
    QPushButton *yes = box.addButton("Да", QMessageBox::YesRole);
    // Escape counts as No; only a click on the Yes button returns true.
    box.setEscapeButton(box.addButton("Нет", QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

RecoveryChoice DialogPrompts::recoverProject(const std::filesystem::path &project,
                                             const QDateTime &written)
{
    const std::string name =
        project.empty() ? message(Msg::RecoveryUntitled) : project.filename().string();
    // The time of writing is shown in the user's locale, in short format.
    const std::string when = QLocale().toString(written, QLocale::ShortFormat).toStdString();
    QMessageBox question(QMessageBox::Question, QString::fromStdString(message(Msg::RecoveryTitle)),
                         QString::fromStdString(message(Msg::RecoveryQuestion, name, when)),
                         QMessageBox::NoButton, m_parent);
    if (!project.empty())
        question.setInformativeText(toQString(project));
    QPushButton *restore = question.addButton(QString::fromStdString(message(Msg::RecoveryRestore)),
                                              QMessageBox::AcceptRole);
    QPushButton *discard = question.addButton(QString::fromStdString(message(Msg::RecoveryDiscard)),
                                              QMessageBox::DestructiveRole);
    QPushButton *keep = question.addButton(QString::fromStdString(message(Msg::RecoveryKeep)),
                                           QMessageBox::RejectRole);
    // Enter restores and Escape keeps. Any outcome other than restore or discard keeps the copy
    // for later, so a copy is removed only after an explicit discard.
    question.setDefaultButton(restore);
    question.setEscapeButton(keep);
    question.exec();
    if (question.clickedButton() == restore)
        return RecoveryChoice::Restore;
    if (question.clickedButton() == discard)
        return RecoveryChoice::Discard;
    return RecoveryChoice::KeepForLater;
}

} // namespace zor::gui
