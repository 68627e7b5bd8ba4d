/*
 * Scans the arguments from left to right; options may come in any order, and a later --root
 * replaces an earlier one. The first misuse found throws an Error, so nothing parsed so far is
 * returned.
 */
#include "studioarguments.h"

#include "base/error.h"
#include "base/messages.h"

namespace zor::gui {

StudioArguments parseStudioArguments(const std::vector<std::string> &arguments)
{
    StudioArguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.showUsage = true;
        } else if (argument == "--no-splash") {
            parsed.showSplash = false;
        } else if (argument == "--root") {
            // --root takes the next argument, which must exist and be non-empty, and ++i consumes
            // it.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                throw Error(message(Msg::StudioRootNeedsFolder));
            parsed.programFolder = arguments[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw Error(message(Msg::StudioUnknownOption, argument));
        } else if (parsed.projectFile) {
            throw Error(message(Msg::StudioOneFileOnly, argument));
        } else {
            parsed.projectFile = argument;
        }
    }
    return parsed;
}

} // namespace zor::gui
