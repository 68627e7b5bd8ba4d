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
    std::pair{Msg::FileTooShortFor, "файл кончается раньше времени; ожидалось строк: %1 (%2)"},
    std::pair{Msg::LineTooLong, "строка длиннее %1 байт"},
    std::pair{Msg::ExpectedWholeNumber, "ожидалось: %1 (целое число), найдено %2"},
    std::pair{Msg::ExpectedNumber, "ожидалось: %1 (число), найдено %2"},
    std::pair{Msg::PictureSizeNotAllowed,
              "картинка %1 × %2 точек недопустима: каждая сторона от 0 до %3 точек, всего не "
              "больше %4 точек"},
    std::pair{Msg::CannotReadPng, "не удаётся прочитать картинку PNG: %1"},
    std::pair{Msg::CannotWriteEmptyPng, "пустую картинку нельзя записать в PNG"},
    std::pair{Msg::CannotWritePng, "не удаётся записать картинку PNG"},
    std::pair{Msg::CannotWriteFile, "не удаётся записать файл: %1"},
    std::pair{Msg::CannotReplaceFile, "не удаётся заменить файл: %1"},
    std::pair{Msg::CannotDeleteFile, "не удаётся удалить файл: %1"},
    std::pair{Msg::CannotCopyFile, "не удаётся скопировать файл %1: %2"},
    std::pair{Msg::CannotConvertText, "не удаётся перекодировать текст из %1 в %2"},
    std::pair{Msg::IndexOutsideTable, "номер %1 вне таблицы %2..%3"},

    // The project file and the settings file.
    std::pair{Msg::ExpectedValueInRange, "ожидалось: %1 от %2 до %3, найдено %4"},
    std::pair{Msg::ExpectedMarkerLine,
              "ожидалась строка-метка \"%1\", найдено %2: размещённые объекты уровня сбились"},
    std::pair{Msg::CannotSaveValue, "проект не сохранён: %1 равно %2, а может быть от %3 до %4"},
    std::pair{Msg::GridFieldNotNumber, "в поле сетки \"%1\" должно быть число, а не \"%2\""},

    // Project, level and definition operations.
    std::pair{Msg::TooManyLevels, "в проекте может быть не больше %1 уровней"},
    std::pair{Msg::TooManyDefinitions, "в проекте может быть не больше %1 %2"},
    std::pair{Msg::ObjectSlotOutside, "номер объекта %1 вне 1..%2"},
    std::pair{Msg::MoveWouldLoseActions,
              "действия бывают только у объектов с 1 по %1: перенос объекта %2 ниже потеряет его "
              "действия"},

    // Names, MIDlet fields and property values.

    // Events and the catalogue.

    // Conversion and code generation.

    // The build, the console and the emulator.

    // The command line.

    // The program folder and installation.

    // The project document, undo and recovery copies.

    // The studio's dialogs.

    // The main window.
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
