/*
 * Runs the value dialog that a catalogue entry's kind asks for. The askers table pairs each
 * ValueDialog kind with an asker function that shares one signature, and askItemValues finds the
 * entry's asker by scanning that table. Each asker opens its dialog and, once it is accepted,
 * writes only the ItemValues fields that dialog fills. It returns false when the user cancels or
 * when nothing exists to choose. The object-number askers first call highestOrRefuse, which checks
 * that the project holds something to name and tells the user when it does not.
 */
#include "itemvalues.h"

#include "base/messages.h"
#include "events/valuedialogs.h"
#include "events/valuetokens.h"
#include "gui/common/qtbridge.h"
#include "gui/common/userprompts.h"
#include "numberdialog.h"
#include "tfmcompare.h"
#include "tfmdetectionsetup.h"
#include "tfmindicatorsetup.h"
#include "tfmprimitive.h"
#include "tfmselectkey1.h"
#include "tfmtimersetup.h"

#include <array>
#include <utility>

namespace zor::gui {
namespace {

using Asker = bool (*)(QWidget *, const CatalogueEntry &, const ItemValuesContext &, ItemValues &);

// Entries without a dialog need no values beyond those the caller filled, so the item is always
// added.
bool noDialog(QWidget *, const CatalogueEntry &, const ItemValuesContext &, ItemValues &)
{
    return true;
}

bool askExpression(QWidget *parent, const CatalogueEntry &entry, const ItemValuesContext &context,
                   ItemValues &values)
{
    const Project &project = context.project;
    // The counts bound which objects the builder's tokens may name, and the last member says
    // whether the entry's menu offers text and indicator tokens.
    TfmCompare dialog(entry.builderMode,
                      {project.fonCount, project.activeCount, project.textCount,
                       offersTextAndIndicatorTokens(entry.menu)},
                      parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // d takes the shown text of the expression and j its code, both as the builder handed them
    // back.
    values.d = dialog.result().text;
    values.j = dialog.result().code;
    return true;
}

bool askKey(QWidget *parent, const CatalogueEntry &, const ItemValuesContext &, ItemValues &values)
{
    TfmSelectKey1 dialog(parent);
    // The result of exec() is not looked at: with no key chosen, key() is empty and the item is
    // refused either way.
    dialog.exec();
    if (!dialog.key())
        return false;
    values.k1 = dialog.key()->displayName;
    values.k2 = dialog.key()->codeName;
    return true;
}

// The highest number the entry's dialog may take; 0, with the user told, when nothing exists
// that the number could name.
int highestOrRefuse(const CatalogueEntry &entry, const ItemValuesContext &context)
{
    const NumberedThing thing = numberedThing(entry);
    const int highest = highestNumber(thing, context.project);
    // A count below 1 covers a project with none of the things, and the message is chosen by kind:
    // fon entries get the fon message and every other kind gets the active-object one.
    if (highest < 1) {
        context.prompts.showError(QString::fromStdString(message(thing == NumberedThing::FonObject
                                                                     ? Msg::NoFonObjectToName
                                                                     : Msg::NoActiveObjectToName)));
    }
    return highest;
}

bool askConditionObject(QWidget *parent, const CatalogueEntry &entry,
                        const ItemValuesContext &context, ItemValues &values)
{
    const int highest = highestOrRefuse(entry, context);
    if (highest < 1)
        return false;
    NumberDialog dialog(NumberDialog::Purpose::ConditionObject, highest, parent);
    // confirmed stays empty when the dialog is cancelled, yet memory.close still runs, so a cancel
    // can still yield the number kept from an earlier use.
    std::optional<int> confirmed;
    if (dialog.exec() == QDialog::Accepted)
        confirmed = dialog.number();
    ConditionObjectNumber afresh;
    // With a null lastObjectNumber, a local memory lives only for this call, so each use starts
    // with nothing kept.
    ConditionObjectNumber &memory = context.lastObjectNumber ? *context.lastObjectNumber : afresh;
    const std::optional<int> number = memory.close(confirmed);
    // A number kept from a project with more objects may name none now.
    if (!number || *number > highest)
        return false;
    values.m = *number;
    return true;
}

bool askActionObject(QWidget *parent, const CatalogueEntry &entry, const ItemValuesContext &context,
                     ItemValues &values)
{
    const int highest = highestOrRefuse(entry, context);
    if (highest < 1)
        return false;
    // Unlike the condition dialog, a cancel here refuses the item, and no earlier number is used.
    NumberDialog dialog(NumberDialog::Purpose::ActionTarget, highest, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.m = dialog.number();
    return true;
}

bool askDetection(QWidget *parent, const CatalogueEntry &entry, const ItemValuesContext &context,
                  ItemValues &values)
{
    const int highest = highestOrRefuse(entry, context);
    if (highest < 1)
        return false;
    TfmDetectionSetup dialog(highest, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.min = dialog.minimum();
    values.max = dialog.maximum();
    // m carries the watched object, as it does for the other object-number dialogs.
    values.m = dialog.object();
    return true;
}

// The sound is copied into the project's folder, which a project gets when it is first saved.
bool askSound(QWidget *, const CatalogueEntry &, const ItemValuesContext &context,
              ItemValues &values)
{
    UserPrompts &prompts = context.prompts;
    // A project without a folder asks the user to save first. A refusal, a failed save, or a save
    // that still leaves no folder each stop here, before any file is chosen.
    if (context.project.projectDir.empty() &&
        (!prompts.confirm(QString::fromStdString(message(Msg::SaveBeforeSound))) ||
         !context.saveProject() || context.project.projectDir.empty()))
        return false;
    const std::filesystem::path projectDir = context.project.projectDir;
    const std::optional<std::filesystem::path> chosen = prompts.soundToOpen(projectDir);
    if (!chosen)
        return false;
    try {
        // The copy comes first, so an item is made only once its sound sits in the project's
        // folder; any std::exception from the copy is shown and refuses the item.
        copySoundFile(*chosen, projectDir);
    } catch (const std::exception &error) {
        prompts.showError(errorText(error));
        return false;
    }
    // f takes the sound's name and t its content type, both worked out by soundFile from the
    // chosen path.
    const SoundFile sound = soundFile(*chosen);
    values.f = sound.name;
    values.t = sound.contentType;
    return true;
}

bool askPrimitive(QWidget *parent, const CatalogueEntry &, const ItemValuesContext &context,
                  ItemValues &values)
{
    TfmPrimitive dialog(context.project.activeCount, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.primitive = dialog.primitive();
    return true;
}

bool askTimer(QWidget *parent, const CatalogueEntry &, const ItemValuesContext &,
              ItemValues &values)
{
    TfmTimerSetup dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only the milliseconds of the timer setting are kept, and they go into m.
    values.m = dialog.setting().milliseconds;
    return true;
}

bool askIndicator(QWidget *parent, const CatalogueEntry &, const ItemValuesContext &context,
                  ItemValues &values)
{
    TfmIndicatorSetup dialog(context.project.activeCount, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.indicator = dialog.indicator();
    return true;
}

// Every kind of value dialog and the function that runs it.
constexpr std::array<std::pair<ValueDialog, Asker>, 10> askers{{
    {ValueDialog::None, noDialog},
    {ValueDialog::ExpressionBuilder, askExpression},
    {ValueDialog::KeyDialog, askKey},
    {ValueDialog::ConditionObjectNumber, askConditionObject},
    {ValueDialog::ActionObjectNumber, askActionObject},
    {ValueDialog::Detection, askDetection},
    {ValueDialog::SoundFile, askSound},
    {ValueDialog::DrawingPrimitive, askPrimitive},
    {ValueDialog::TimerSetup, askTimer},
    {ValueDialog::IndicatorSetup, askIndicator},
}};

} // namespace

bool askItemValues(QWidget *parent, const CatalogueEntry &entry, const ItemValuesContext &context,
                   ItemValues &values)
{
    // The first pair whose kind matches wins; a kind missing from the table refuses the item by
    // falling through to false.
    for (const auto &[dialog, ask] : askers) {
        if (dialog == entry.dialog)
            return ask(parent, entry, context, values);
    }
    return false;
}

} // namespace zor::gui
