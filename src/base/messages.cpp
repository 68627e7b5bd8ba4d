#include "messages.h"

#include <array>
#include <utility>

namespace zor {

namespace {

// One row a message, in the order of Msg.
constexpr std::array messages = {
    // Files, pictures and text.
    std::pair{Msg::CannotOpenFile, "не удаётся открыть файл: %1"},
    std::pair{Msg::CannotReadFile, "не удаётся прочитать файл: %1"},
    std::pair{Msg::NotAPlainFile, "не удаётся прочитать файл: это не обычный файл"},
    std::pair{Msg::FileEndsEarly, "файл кончается раньше времени; ожидалось: %1"},

    // The project file and the settings file.

    // Project, level and definition operations.
    std::pair{Msg::TooManyLevels, "в проекте может быть не больше %1 уровней"},
    std::pair{Msg::TooManyDefinitions, "в проекте может быть не больше %1 %2"},

    // Names, MIDlet fields and property values.

    // Events and the catalogue.

    // Conversion and code generation.

    // The build, the console and the emulator.

    // The command line.

    // The program folder and installation.

    // The project document, undo and recovery copies.
    std::pair{Msg::TooManyPlacements, "на уровне может быть не больше %1 объектов одного вида"},
    std::pair{Msg::LastLevelStays, "единственный уровень проекта удалить нельзя"},

    // The studio's dialogs.

    // The main window.
    std::pair{Msg::Compiling, "Компиляция..."},
    std::pair{Msg::NoArchive, "Нет файла %1"},
};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (std::size_t(messages[i].first) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the rows of the message table follow the order of Msg");

} // namespace

std::string messageText(Msg id, const std::vector<std::string> &values)
{
    const std::string_view text = messages[std::size_t(id)].second;
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const std::size_t value = std::size_t(next - '1');
            if (value < values.size())
                filled += values[value];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace zor
