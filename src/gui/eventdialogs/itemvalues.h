#pragma once

#include "events/catalogue.h"
#include "events/conditionobjectnumber.h"
#include "model/project.h"

#include <functional>

class QWidget;

namespace zor::gui {

class UserPrompts;

// What the value dialogs need of the studio.
struct ItemValuesContext
{
    const Project &project;
    UserPrompts &prompts;
    // Saves the project, asking for its file when it has none; false when it was not saved.
    std::function<bool()> saveProject;
    // The number the condition object-number dialog confirmed last, kept by the chooser from
    // one use to the next; null: every use starts afresh.
    ConditionObjectNumber *lastObjectNumber = nullptr;
};

// Whether the dialog starts afresh or from the values an existing item was made with.
enum class ValuesStart
{
    Afresh,
    FromValues
};

// Runs the dialog that gives a catalogue item its values, as the entry's kind of value dialog
// says, and adds what it chose to `values` (whose N, S and L the caller has filled). False when
// the item is not to be added (or, when changing one, to be left as it is).
bool askItemValues(QWidget *parent, const CatalogueEntry &entry, const ItemValuesContext &context,
                   ItemValues &values, ValuesStart start = ValuesStart::Afresh);

} // namespace zor::gui
