#include "guisupport.h"

#include "gui/shell/appearance.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zor::test {

void startApplication()
{
    static int argc = 1;
    static char name[] = "tst_gui";
    static char *argv[] = {name, nullptr};
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *created = new QApplication(argc, argv);
        gui::applyStudioAppearance(*created);
        return created;
    }();
    (void)application;
}

std::optional<std::filesystem::path> ScriptedPrompts::projectToOpen(const std::filesystem::path &)
{
    return fileToOpen;
}

std::optional<std::filesystem::path> ScriptedPrompts::projectToSave(const std::filesystem::path &)
{
    ++saveQuestions;
    return fileToSave;
}

std::optional<std::filesystem::path>
ScriptedPrompts::pictureToOpen(const std::filesystem::path &folder, const QString &filter)
{
    pictureFolders.push_back(folder);
    pictureFilters << filter;
    return pictureFile;
}

std::optional<std::filesystem::path> ScriptedPrompts::soundToOpen(const std::filesystem::path &)
{
    return soundFile;
}

gui::SaveAnswer ScriptedPrompts::saveChanges()
{
    ++unsavedQuestions;
    return unsavedChanges;
}

void ScriptedPrompts::showError(const QString &message)
{
    errors << message;
}

bool ScriptedPrompts::confirm(const QString &question)
{
    questions << question;
    return confirmAnswer;
}

gui::RecoveryChoice ScriptedPrompts::recoverProject(const std::filesystem::path &project,
                                                    const QDateTime &)
{
    recoveryQuestions.push_back(project);
    return recoveryAnswer;
}

void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, text);
}

} // namespace zor::test
