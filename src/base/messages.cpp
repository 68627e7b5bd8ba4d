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
    std::pair{Msg::BuildStepConversion, "конвертирование"},
    std::pair{Msg::BuildStepPreparation, "подготовка"},
    std::pair{Msg::BuildStepCompile, "компиляция"},
    std::pair{Msg::BuildStepPreverify, "предверификация"},
    std::pair{Msg::BuildStepStaging, "сбор файлов архива"},
    std::pair{Msg::BuildStepArchive, "упаковка архива"},
    std::pair{Msg::ProcessorNotRunning,
              "командный процессор не работает, поэтому шаг «%1» не начат"},
    std::pair{Msg::ProcessorEnded, "командный процессор завершился во время шага «%1»"},
    std::pair{Msg::BuildStepFailed,
              "шаг «%1» завершился с кодом %2; сообщения программы — в консоли"},
    std::pair{Msg::NoArchiveWritten, "архиватор не создал архив"},
    std::pair{Msg::BuildStopped, "сборка остановлена на шаге «%1»"},
    std::pair{Msg::CannotCreateBuildFolder, "не удаётся создать папку сборки: %1"},
    std::pair{Msg::CannotRemoveOldArchive, "не удаётся удалить архив прошлой сборки: %1"},
    std::pair{Msg::CannotStageArchive, "не удаётся собрать файлы архива: %1"},
    std::pair{Msg::MidletNameCannotNameArchive,
              "имя мидлета «%1» не годится для имени архива игры: дайте имя без «/»"},
    std::pair{Msg::ProcessorCannotStart, "Ошибка %1:\r\n%2"},
    std::pair{Msg::NoArchiveToRun, "нет архива для запуска; сначала соберите игру"},
    std::pair{Msg::CannotStartEmulator, "не удаётся запустить эмулятор: %1"},
    std::pair{Msg::EmulatorFailed, "эмулятор завершился с кодом %1, игра не запущена"},

    // The command line.
    std::pair{Msg::CommandTakesArguments, "у команды «%1» должно быть аргументов: %2"},
    std::pair{Msg::UnknownCommand, "неизвестная команда «%1»"},
    std::pair{Msg::OptionNeedsFolder, "после %1 нужна папка"},
    std::pair{Msg::NoCommandGiven, "не задана команда"},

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
