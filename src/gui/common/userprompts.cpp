/*
 * Runs a command and turns any exception it throws into an error prompt.
 */
#include "userprompts.h"

#include "qtbridge.h"

#include <exception>

namespace zor::gui {

bool UserPrompts::reportFailure(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const std::exception &error) {
        showError(errorText(error));
        return false;
    }
}

} // namespace zor::gui
