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
    std::pair{Msg::RecoveryCopyNotWritten, "не удаётся записать резервную копию проекта: %1"},
    std::pair{Msg::RecoveryCopyNotRead, "не удаётся восстановить резервную копию проекта: %1"},
    std::pair{Msg::RecoveryTitle, "Восстановление проекта"},
    std::pair{Msg::RecoveryQuestion,
              "Найдена резервная копия проекта «%1» от %2 с изменениями, которые не были "
              "сохранены. Восстановить её?"},
    std::pair{Msg::RecoveryUntitled, "без имени"}, std::pair{Msg::RecoveryRestore, "Восстановить"},
    std::pair{Msg::RecoveryDiscard, "Удалить копию"},
    std::pair{Msg::RecoveryKeep, "Оставить на потом"},
    std::pair{Msg::StudioUsage,
              "использование: zor-studio [--root DIR] [--no-splash] [FILE.zor]\n"
              "\n"
              "  FILE.zor     открыть этот проект при запуске\n"
              "  --root DIR   папка программы (System/, projects/, images/); по умолчанию папка,\n"
              "               в которой лежит zor-studio\n"
              "  --no-splash  не показывать заставку\n"
              "  --help       показать эту справку\n"
              "\n"
              "Пока проект изменён, его резервная копия пишется раз в 60 секунд; переменная\n"
              "окружения ZOR_AUTOSAVE_SECONDS задаёт другой промежуток.\n"},
    std::pair{Msg::StudioUnknownOption, "неизвестный параметр: %1"},
    std::pair{Msg::StudioRootNeedsFolder, "после --root нужна папка"},
    std::pair{Msg::StudioOneFileOnly, "можно открыть только один файл проекта, а указаны ещё: %1"},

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
