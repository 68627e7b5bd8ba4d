/*
 * Shared helpers for the GUI tests: one offscreen application, a UserPrompts that answers from its
 * public fields and records every question, and keyboard and menu helpers that drive widgets
 * through QTest events. Each ScriptedPrompts answer returns its field's value at the time of the
 * call, so a test sets the answer before the action that asks. chooseFromMenu waits with waitUntil
 * for each popup to show before it clicks in it.
 */
#include "guisupport.h"

#include "gui/shell/appearance.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>
#include <QTest>

namespace zor::test {

void startApplication()
{
    // argc and argv are static because QApplication keeps references to them for its whole life;
    // the lambda runs on the first call only, so later calls reuse the same application.
    static int argc = 1;
    static char name[] = "tst_gui";
    static char *argv[] = {name, nullptr};
    static QApplication *application = [] {
        // Set before the application is constructed, because Qt picks its platform plugin then; no
        // display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *created = new QApplication(argc, argv);
        gui::applyStudioAppearance(*created);
        // What waits out a double click's time (a drop-down list ignores a release that soon
        // after opening, the tests' clicks keep that far apart) waits 60 ms, not the desktop's
        // 400: the studio behaves the same, at a test's pace.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60);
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
    // Counted so a test can check how often a save location was asked for.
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
    // Each character goes as its own key event with Key_unknown and the character as its text, so
    // the text is not limited to characters that have a key code.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // Ctrl+A selects everything and Delete clears it, so the typing that follows replaces the text
    // instead of adding to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, text);
}

void chooseFromMenu(QMenu *menu, const QStringList &path)
{
    ASSERT_NE(menu, nullptr);
    for (const QString &caption : path) {
        waitUntil([menu] { return menu->isVisible(); });
        QAction *found = nullptr;
        for (QAction *action : menu->actions()) {
            // When several visible entries share the caption, the last one wins; hidden entries
            // are skipped.
            if (action->text() == caption && action->isVisible())
                found = action;
        }
        // A failed ASSERT returns only from chooseFromMenu, so the test goes on after it unless
        // the caller checks for failure.
        ASSERT_NE(found, nullptr) << "no menu entry " << caption.toStdString();
        ASSERT_TRUE(found->isEnabled()) << caption.toStdString();
        const QPoint at = menu->actionGeometry(found).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        // An entry without a submenu ends the walk, even if `path` still has captions left.
        if (!found->menu())
            return;
        menu = found->menu();
    }
}

} // namespace zor::test
