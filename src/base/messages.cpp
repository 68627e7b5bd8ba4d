/*
 * Holds the program's user-facing texts in one constexpr table of Msg and text pairs, and fills
 * their placeholders. messageText finds a row by the numeric value of its Msg and replaces each %1
 * to %9 with the matching string from a list of values. A compile-time check keeps the rows in the
 * order of the enum, which is what lets the lookup go straight to its row without a search.
 * systemErrorWords turns an errno code into words, taking them from the table for a chosen set of
 * codes and from strerror for the rest. systemErrorText wraps those words together with the code
 * through the SystemError row, and error_code values of the system or generic category take the
 * same path.
 */
#include "messages.h"

#include <array>
#include <cerrno>
#include <cstring>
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
    std::pair{Msg::CannotReplaceSpecialFile,
              "не удаётся заменить файл: на его месте %1, а записать можно только обычный файл"},
    std::pair{Msg::KindFolder, "папка"},
    std::pair{Msg::KindFifo, "канал (FIFO)"},
    std::pair{Msg::KindDevice, "файл устройства"},
    std::pair{Msg::KindSocket, "сокет"},
    std::pair{Msg::KindOther, "особый файл"},
    std::pair{Msg::CannotDeleteFile, "не удаётся удалить файл: %1"},
    std::pair{Msg::CannotCopyFile, "не удаётся скопировать файл %1: %2"},
    std::pair{Msg::CannotConvertText, "не удаётся перекодировать текст из %1 в %2"},
    std::pair{Msg::IndexOutsideTable, "номер %1 вне таблицы %2..%3"},
    std::pair{Msg::SystemError, "%1 (ошибка %2)"},
    std::pair{Msg::SystemNoSpace, "нет места на диске"},
    std::pair{Msg::SystemQuota, "исчерпана дисковая квота"},
    std::pair{Msg::SystemPermission, "нет прав доступа"},
    std::pair{Msg::SystemNotPermitted, "операция не разрешена"},
    std::pair{Msg::SystemReadOnly, "файловая система только для чтения"},
    std::pair{Msg::SystemNotFound, "нет такого файла или папки"},
    std::pair{Msg::SystemNameTooLong, "слишком длинное имя файла"},
    std::pair{Msg::SystemIsFolder, "это папка"},
    std::pair{Msg::SystemNotFolder, "часть пути — не папка"},
    std::pair{Msg::SystemExists, "файл уже существует"},
    std::pair{Msg::SystemBusy, "файл или устройство занято"},
    std::pair{Msg::SystemTooManyLinks, "слишком много символических ссылок подряд"},
    std::pair{Msg::SystemInputOutput, "ошибка ввода-вывода"},
    std::pair{Msg::SystemNotExecutable, "файл не является программой"},
    std::pair{Msg::SystemTooManyOpen, "открыто слишком много файлов"},

    // The project file and the settings file.
    std::pair{Msg::ExpectedValueInRange, "ожидалось: %1 от %2 до %3, найдено %4"},
    std::pair{Msg::ExpectedMarkerLine,
              "ожидалась строка-метка \"%1\", найдено %2: размещённые объекты уровня сбились"},
    std::pair{Msg::ProjectFromLaterVersion,
              "файл записан версией %1 программы, а это версия %2: она прочла бы его не целиком. "
              "Откройте его в версии %1 или новее"},
    std::pair{Msg::ProjectTextAfterEnd,
              "после конца проекта стоит ещё %1: файл записан не этой программой или повреждён"},
    std::pair{Msg::CannotSaveValue, "проект не сохранён: %1 равно %2, а может быть от %3 до %4"},
    std::pair{Msg::GridFieldNotNumber, "в поле сетки \"%1\" должно быть число, а не \"%2\""},

    // Project, level and definition operations.
    std::pair{Msg::TooManyLevels, "в проекте может быть не больше %1 уровней"},
    std::pair{Msg::TooManyDefinitions, "в проекте может быть не больше %1 %2"},
    std::pair{Msg::ObjectSlotOutside, "номер объекта %1 вне 1..%2"},
    std::pair{Msg::MoveWouldLoseActions,
              "действия бывают только у объектов с 1 по %1: перенос объекта %2 ниже потеряет его "
              "действия"},
    std::pair{Msg::MapPictureTooLarge,
              "карта %1 × %2 клеток из плиток %3 × %4 точек дала бы картинку %5 × %6 точек, а "
              "картинка может быть не больше %7 точек по каждой стороне и %8 точек всего"},

    // Names, MIDlet fields and property values.
    std::pair{Msg::FieldControlCharacter,
              "поле «%1» содержит управляющий символ с кодом %2; такие символы недопустимы"},
    std::pair{Msg::FieldCharacterOutsideCodePage,
              "поле «%1» содержит символ «%2», которого нет в кодировке Windows-1251"},
    std::pair{Msg::MidletVersionFormat,
              "версия MIDlet'а «%1» должна состоять из двух или трёх чисел через точку, "
              "например 1.0 или 1.0.2"},
    std::pair{Msg::MidletNameComma,
              "название MIDlet'а «%1» не может содержать запятую: телефон делит строку MIDlet-1 "
              "по запятым и не запустит игру"},
    std::pair{Msg::MidletNameTooLong,
              "название MIDlet'а длиннее %1 символов: архив игры с таким именем файла не "
              "создать"},
    std::pair{Msg::MidletNamedAfterFile,
              "Игра названа по файлу проекта: «%1» (изменить — «Настройки мидлета»)"},
    std::pair{Msg::MidletNameCaption, "Название MIDLet'a"},
    std::pair{Msg::MidletVendorCaption, "Автор"},
    std::pair{Msg::MidletVersionCaption, "MIDLet версия"},
    std::pair{Msg::MidletIconCaption, "Иконка"},
    std::pair{Msg::NameCaption, "Название"},
    std::pair{Msg::PropertyNotInteger,
              "значение «%3» свойства «%2» объекта «%1» должно быть целым числом или выражением "
              "из цифр, пробелов и знаков + - * / % ( )"},
    std::pair{Msg::FonObjectNamed, "фоновый объект «%1»"},
    std::pair{Msg::ActiveObjectNamed, "активный объект «%1»"},
    std::pair{Msg::TitlePicture, "заставка игры"},
    std::pair{Msg::ImageNameTaken, "название «%1» даёт файл картинки %2, который уже занят: %3"},
    std::pair{Msg::ImageNameClash,
              "%1 и %2 дают один и тот же файл картинки %3; переименуйте один из них"},

    // Events and the catalogue.
    std::pair{Msg::CatalogueUnknownValue, "шаблон «%1» называет неизвестное значение"},
    std::pair{Msg::CatalogueNoItem, "в каталоге нет пункта «%1»"},
    std::pair{Msg::NoEvent, "нет события %1"},
    std::pair{Msg::TooManyEvents, "в таблице событий может быть не больше %1 событий"},
    std::pair{Msg::TooManyActions, "в ячейке может быть не больше %1 действий"},
    std::pair{Msg::NoAction, "в этой ячейке нет действия %1"},
    std::pair{Msg::NoGroup, "нет группы %1"},
    std::pair{Msg::NoGeneralColumn, "нет общего столбца %1"},
    std::pair{Msg::NoFonObject, "нет фонового объекта %1"},
    std::pair{Msg::NoActiveObject, "нет активного объекта %1"},
    std::pair{Msg::FonObjectCannotCarryActions,
              "действия бывают только у объектов с 1 по %1, а не у фонового объекта %2"},
    std::pair{Msg::ActiveObjectCannotCarryActions,
              "действия бывают только у объектов с 1 по %1, а не у активного объекта %2"},
    std::pair{Msg::UnknownColumnKind, "неизвестный вид столбца"},
    std::pair{Msg::UnknownBuilderMode, "неизвестный режим построителя выражений"},
    std::pair{Msg::NoBuilderField, "у построителя выражений нет поля %1"},
    std::pair{Msg::NoBuilderOperator, "у построителя выражений нет операции %1"},
    std::pair{Msg::NoDrawingKind, "не выбран вид рисования"},
    std::pair{Msg::MinutesNotANumber, "число минут «%1» — не число"},
    std::pair{Msg::SecondsNotANumber, "число секунд «%1» — не число"},
    std::pair{Msg::HundredthsNotANumber, "число сотых «%1» — не число"},
    std::pair{Msg::CannotCopySound, "не удаётся скопировать звук в папку %1: %2"},

    // Conversion and code generation.
    std::pair{Msg::CannotCreateFolder, "не удаётся создать папку: %1"},
    std::pair{Msg::FileShrankWhileRead, "файл стал короче во время чтения"},
    std::pair{Msg::ObjectWithoutPicture,
              "%1 не имеет картинки; загрузите её в редакторе объекта или удалите объект"},
    std::pair{Msg::PlacedActiveObjectMissing,
              "уровень %1: размещённый активный объект %2 ссылается на активный объект %3, а в "
              "проекте их %4; удалите размещение или создайте объект заново"},
    std::pair{Msg::PlacedFonObjectMissing,
              "уровень %1: размещённый фоновый объект %2 ссылается на фоновый объект %3, а в "
              "проекте их %4; удалите размещение или создайте объект заново"},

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
    std::pair{Msg::BuildServiceCannotStart,
              "служба сборки (%1) не запустилась; инструменты запускаются по отдельности"},
    std::pair{Msg::BuildServiceEnded,
              "служба сборки прекратила работу; инструменты запускаются по отдельности"},
    std::pair{Msg::CannotCreateBuildFolder, "не удаётся создать папку сборки: %1"},
    std::pair{Msg::CannotRemoveOldArchive, "не удаётся удалить архив прошлой сборки: %1"},
    std::pair{Msg::CannotStageArchive, "не удаётся собрать файлы архива: %1"},
    std::pair{Msg::MidletNameCannotNameArchive,
              "имя мидлета «%1» не годится для имени архива игры: дайте имя без «/»"},
    std::pair{Msg::ProcessorCannotStart, "Ошибка %1:\r\n%2"},
    std::pair{Msg::NoArchiveToRun, "нет архива для запуска; сначала соберите игру"},
    std::pair{Msg::CannotStartEmulator, "не удаётся запустить эмулятор: %1"},
    std::pair{Msg::EmulatorFailed, "эмулятор завершился с кодом %1, игра не запущена"},
    std::pair{Msg::ToolsMissing,
              "сборка не начата: не найдено то, без чего её не закончить. Укажите папки JDK и "
              "WTK в настройках или установите недостающее:%1"},
    std::pair{Msg::ToolMissing, "%1 — искали: %2"},
    std::pair{Msg::ToolNotOnPath, "компилятор %1 — искали в папках PATH: %2"},
    std::pair{Msg::ToolCldcLibrary, "библиотека CLDC 1.1"},
    std::pair{Msg::ToolMidpLibrary, "библиотека MIDP 2.0"},
    std::pair{Msg::ToolPreverifier, "предверификатор (preverify)"},
    std::pair{Msg::ToolArchiver, "архиватор (archive)"},

    // The command line.
    std::pair{Msg::CommandTakesArguments, "у команды «%1» должно быть аргументов: %2"},
    std::pair{Msg::UnknownCommand, "неизвестная команда «%1»"},
    std::pair{Msg::OptionNeedsFolder, "после %1 нужна папка"},
    std::pair{Msg::NoCommandGiven, "не задана команда"},

    // The program folder and installation.
    std::pair{Msg::ProgramFolderHasColon,
              "в пути папки программы есть двоеточие, а с ним не работает путь классов Java: "
              "перенесите программу в папку без двоеточий в пути"},
    std::pair{Msg::ProgramFolderHasLineBreak,
              "в пути папки программы есть перевод строки, а с ним не работает файл настроек: "
              "перенесите программу в папку без переводов строки в пути"},
    std::pair{Msg::CannotPrepareUserFolder, "не удаётся подготовить папку пользователя: %1"},

    // The project document, undo and recovery copies.
    std::pair{Msg::TooManyPlacements, "на уровне может быть не больше %1 объектов одного вида"},
    std::pair{Msg::LastLevelStays, "единственный уровень проекта удалить нельзя"},
    std::pair{Msg::RecoveryCopyNotWritten, "не удаётся записать резервную копию проекта: %1"},
    std::pair{Msg::RecoveryCopyNotRead, "не удаётся восстановить резервную копию проекта: %1"},
    std::pair{Msg::RecoveryTitle, "Восстановление проекта"},
    std::pair{Msg::RecoveryQuestion,
              "Найдена резервная копия проекта «%1» от %2 с изменениями, которые не были "
              "сохранены. Восстановить её?"},
    std::pair{Msg::RecoveryUntitled, "без имени"},
    std::pair{Msg::RecoveryRestore, "Восстановить"},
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
    std::pair{Msg::SettingGridX, "начало сетки X"},
    std::pair{Msg::SettingGridY, "начало сетки Y"},
    std::pair{Msg::SettingGridWidth, "ширина сетки"},
    std::pair{Msg::SettingGridHeight, "высота сетки"},
    std::pair{Msg::SettingGridRed, "красная составляющая цвета сетки"},
    std::pair{Msg::SettingGridGreen, "зелёная составляющая цвета сетки"},
    std::pair{Msg::SettingGridBlue, "синяя составляющая цвета сетки"},
    std::pair{Msg::SettingScreenWidth, "ширина экрана"},
    std::pair{Msg::SettingScreenHeight, "высота экрана"},
    std::pair{Msg::SettingBackgroundRed, "красная составляющая цвета фона"},
    std::pair{Msg::SettingBackgroundGreen, "зелёная составляющая цвета фона"},
    std::pair{Msg::SettingBackgroundBlue, "синяя составляющая цвета фона"},
    std::pair{Msg::SettingFolder, "папка инструмента"},
    std::pair{Msg::SettingShrinkGames, "уменьшение архива игры (1 или 0)"},
    std::pair{Msg::SettingNotANumber, "%1: ожидалось число"},
    std::pair{Msg::SettingBelowOne, "%1: ожидалось число не меньше 1"},

    // The main window.
    std::pair{Msg::Compiling, "Компиляция..."},
    std::pair{Msg::NoArchive, "Нет файла %1"},
    std::pair{Msg::DeleteObjectQuestion, "Удалить объект «%1»? Вместе с ним удаляются его "
                                         "размещения на уровнях (%2) и его действия в событиях "
                                         "(%3)."},
    std::pair{Msg::FonObjectTooltip, "%1\nфоновый объект, карта %2 × %3, слой %4"},
    std::pair{Msg::ActiveObjectTooltip, "%1\nактивный объект, картинка %2 × %3, слой %4"},

    // Trajectories.
    std::pair{Msg::TooManyPathPoints, "В траектории %1 уже %2 точек: больше добавить нельзя"},
    std::pair{Msg::PathPointPosition, "Траектория %1, точка %2: Х %3, Y %4"},
    // The level canvas.
    std::pair{Msg::PointerReadout, "Мышь(Х:%1 ;Y:%2 )"},
    std::pair{Msg::SelectedReadout, "ВО(Х:%1 ;Y:%2 )"},
    std::pair{Msg::PlacementHint, "%1 №%2 (X: %3, Y: %4)"},
    // Event references.
    std::pair{Msg::DeleteLevelQuestion, "Удалить уровень «%1»? Его называют события, которые "
                                        "после удаления будут ссылаться на несуществующий "
                                        "уровень:\n%2"},
    std::pair{Msg::ObjectNamedByEvents, "Его называют и другие события; после удаления они "
                                        "будут ссылаться на несуществующий объект:\n%1"},
    std::pair{Msg::NamingEvent, "%1. %2"},
    // Event value dialogs.
    std::pair{Msg::CannotReadSounds, "не удаётся прочитать звуки проекта: %1"},
    std::pair{Msg::NoFonObjectToName, "В проекте нет фоновых объектов."},
    std::pair{Msg::NoActiveObjectToName, "В проекте нет активных объектов."},
    std::pair{Msg::SaveBeforeSound,
              "Звук копируется в папку проекта, а она появится при первом сохранении. "
              "Сохранить проект?"},
    std::pair{Msg::UntranslatedPieces, "Не переводится в код: %1. Исправьте выражение."},
    std::pair{Msg::EmptyExpression, "Введите выражение."},
    std::pair{Msg::ChooseTextList, "Выберите «%1»."},
    // Events editor.
    std::pair{Msg::ObjectsWithoutColumns, "Объекты %1–%2 не показаны: действия можно задать "
                                          "только объектам 1–%3"},
    std::pair{Msg::PasteIntoOtherObject, "Действия вставляются только в столбец того же "
                                         "объекта: в их тексте указан его номер"},
    std::pair{Msg::NothingCopied, "Нечего вставлять: сначала скопируйте"},
    // Background object editor.
    std::pair{Msg::NoObjectChosen, "Объект не выбран. Откройте его из списка «Объекты» справа."},

    // The active object editor.
    std::pair{Msg::ControlKindNeedsLevel, "Тип управления задаётся для уровня: откройте уровень."},
    std::pair{Msg::ControlKindNotSaved,
              "Этот выбор не сохранится в файле: уровень «%1» хранит тип управления только для "
              "объектов с номерами до числа размещённых на нём активных объектов (%2)."},

    // Expression syntax and broken references.
    std::pair{Msg::ExpressionFault, "Ошибка в выражении «%1»: %2. Исправьте выражение."},
    std::pair{Msg::NothingBeforeSign, "перед знаком «%1» не хватает числа или значения"},
    std::pair{Msg::NothingAfterSign, "после знака «%1» не хватает числа или значения"},
    std::pair{Msg::SameSignsInARow, "два знака «%1» подряд"},
    std::pair{Msg::SignMissing, "между «%1» и «%2» не хватает знака действия"},
    std::pair{Msg::ClosingBracketMissing, "не хватает закрывающей скобки «)»"},
    std::pair{Msg::ExtraClosingBracket, "лишняя закрывающая скобка «)»"},
    std::pair{Msg::EmptyBrackets, "пустые скобки «()»"},
    std::pair{Msg::FunctionNeedsBracket, "после «%1» нужна скобка «(»"},
    std::pair{Msg::NumberWithLeadingZero, "число «%1» не может начинаться с нуля"},
    std::pair{Msg::NumberTooLarge, "число «%1» больше %2"},
    std::pair{Msg::NamesMissing, "Ссылается на то, чего нет в проекте: %1."},
    std::pair{Msg::DeletedLevel, "удалённый уровень"},
    std::pair{Msg::DeletedFon, "удалённый фоновый объект"},
    std::pair{Msg::DeletedActive, "удалённый активный объект"},
    std::pair{Msg::AbsentLevel, "уровень №%1"},
    std::pair{Msg::AbsentFon, "фоновый объект №%1"},
    std::pair{Msg::AbsentActive, "активный объект №%1"},
    std::pair{Msg::BuildWithMissingReferences,
              "Внимание: события %1 ссылаются на то, чего нет в проекте (удалённые уровни или "
              "объекты); игра с ними поведёт себя не так, как задумано. В редакторе событий они "
              "выделены красным."},
    std::pair{Msg::ForeignNotFromCatalogue, "такие тексты не делает ни один пункт каталога"},
    std::pair{Msg::ForeignWrongColumn, "пункт «%1» не ставится в этот столбец"},
    std::pair{Msg::ForeignOtherObject, "действие в столбце объекта №%1 написано для объекта №%2"},
    std::pair{Msg::ForeignNumber, "значение %1 = %2 вне допустимого (от %3 до %4)"},
    std::pair{Msg::ForeignKey, "клавиши «%1» («%2») нет в диалоге клавиш"},
    std::pair{Msg::ForeignSound, "звук «%1» с типом «%2» не мог дать диалог выбора звука"},
    std::pair{Msg::ForeignExpressionShape, "выражение «%1» не составлено построителем выражений"},
    std::pair{Msg::ForeignExpressionCode, "код «%1» не перевод выражения «%2» (перевод: «%3»)"},
    std::pair{Msg::ForeignTextObjectAction, "действий для текстовых объектов в каталоге нет"},
    std::pair{Msg::ForeignPrimitive, "рисование не из диалога примитивов"},
    std::pair{Msg::ConditionPlace, "событие %1 («%2»), условие"},
    std::pair{Msg::ActionPlace, "событие %1 («%2»), действие %3 в столбце %4"},
    std::pair{Msg::EventPlace, "событие %1 («%2»)"},
    std::pair{Msg::LevelPlace, "Уровень %1, %2"},
    std::pair{Msg::CompileErrorNamed, "%1: %2"},
    std::pair{Msg::CompileErrorOutsideEvents,
              "ошибка в коде, который не сделан событиями (%1, строка %2): %3"},
    std::pair{Msg::ItemCodeTooLong,
              "код длиной %1 байт, а у одного условия или действия может быть не больше %2 байт"},
    std::pair{Msg::EventCodeTooLong,
              "событие %1 («%2») даёт %3 байт кода, а одно событие может дать не больше %4 байт; "
              "разделите его на несколько событий"},
    std::pair{Msg::GeneralColumnPlace, "«%1»"},
    std::pair{Msg::FonColumnPlace, "фонового объекта «%1» (фон[%2])"},
    std::pair{Msg::ActiveColumnPlace, "активного объекта «%1» (акт[%2])"},
    std::pair{Msg::TextColumnPlace, "текстового объекта №%1"},
    std::pair{Msg::SpecialColumn, "особые действия"},
    std::pair{Msg::SoundColumn, "звук"},
    std::pair{Msg::LevelColumn, "переход между уровнями"},
    std::pair{Msg::TimerColumn, "таймеры"},
    std::pair{Msg::OneLevel, "Уровень 1"},
    std::pair{Msg::AllLevels, "Уровни 1–%1"},
    std::pair{Msg::ForeignItem, "%1, %2: чужой код — %3. Код: %4"},
    std::pair{Msg::ForeignMark,
              "Чужой код: %1. Игра выполнила бы код, которого таблица не показывает:\n%2"},
    std::pair{Msg::ForeignCodeStops,
              "Преобразование остановлено: в таблице событий элементов с чужим кодом: %1. Их код "
              "не совпадает с тем, что показывает таблица, и мог бы сделать в игре что угодно. "
              "Переделайте их пунктами каталога или разрешите чужой код этого проекта.\n%2"},
    std::pair{Msg::ForeignCodeMore, "…и ещё %1"},
    std::pair{
        Msg::AllowForeignCode,
        "В проекте элементов событий с чужим кодом: %1. Их код не совпадает с тем, что показывает "
        "таблица событий, и может сделать что угодно, как макрос в документе.\n%2\nРазрешить чужой "
        "код этого проекта до конца сеанса? Разрешение не сохраняется в файле."},
    std::pair{Msg::ForeignCodeLoaded,
              "В таблице событий элементов с чужим кодом: %1. Они отмечены цветом; игру с ними "
              "можно собрать, только разрешив их."},
    // What a new user is told along the first game.
    std::pair{Msg::BuildSucceeded, "Игра собрана: %1. Запустите её кнопкой «Запуск» (F5)."},
    std::pair{Msg::TokenNumberOutOfRange, "номер %1 в «%2» вне пределов от 1 до %3"},
    std::pair{Msg::NoTokenNumbers, "«%1» здесь не годится: ни одного такого значения нет"},
    std::pair{Msg::PropertyDivisionByZero,
              "значение «%3» свойства «%2» объекта «%1» делит на ноль: игра остановилась бы с "
              "ошибкой"},
    std::pair{Msg::PlacedMapEmpty,
              "уровень %1, фоновый объект %2 («%3»): у карты %4 столбцов и %5 строк; поставьте "
              "на уровень карту хотя бы из одной клетки"},
};

// Checks that row i of the table carries the Msg whose numeric value is i. A row that is inserted,
// dropped or moved without the same change in Msg therefore fails the build instead of showing the
// wrong text at run time. For example, if a new enumerator stood between CannotReadFile and
// NotAPlainFile but no row was added for it, row 2 would still carry NotAPlainFile, whose value
// would now be 3, and the function would return false.
constexpr bool inOrder()
{
    // The scoped enum is converted to its underlying number for the comparison, so row 0 must hold
    // the Msg whose value is 0.
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (std::size_t(messages[i].first) != i)
            return false;
    // This point is reached only when every row matched its position.
    return true;
}
// The check is evaluated during compilation; a false result stops the build with this text, so a
// table out of step with Msg never reaches a running program.
static_assert(inOrder(), "the rows of the message table follow the order of Msg");

} // namespace

// Gives the program's own wording for a short list of errno codes and falls back to the C
// library's strerror text for any other code. For example, ENOSPC gives the text of the
// SystemNoSpace row, while a code such as EXDEV, which is not in the list, gives whatever strerror
// reports for it. The result holds only words; systemErrorText adds the number.
std::string systemErrorWords(int code)
{
    // Pairs of an errno value and the row that words it, searched from the top, so a code listed
    // twice would take its first row. EBUSY and ETXTBSY both map to SystemBusy, and EMFILE and
    // ENFILE both map to SystemTooManyOpen.
    constexpr std::pair<int, Msg> known[] = {
        {ENOSPC, Msg::SystemNoSpace},
        {EDQUOT, Msg::SystemQuota},
        {EACCES, Msg::SystemPermission},
        {EPERM, Msg::SystemNotPermitted},
        {EROFS, Msg::SystemReadOnly},
        {ENOENT, Msg::SystemNotFound},
        {ENAMETOOLONG, Msg::SystemNameTooLong},
        {EISDIR, Msg::SystemIsFolder},
        {ENOTDIR, Msg::SystemNotFolder},
        {EEXIST, Msg::SystemExists},
        {EBUSY, Msg::SystemBusy},
        {ETXTBSY, Msg::SystemBusy},
        {ELOOP, Msg::SystemTooManyLinks},
        {EIO, Msg::SystemInputOutput},
        {ENOEXEC, Msg::SystemNotExecutable},
        {EMFILE, Msg::SystemTooManyOpen},
        {ENFILE, Msg::SystemTooManyOpen},
    };
    // Each pair is unpacked into its code and its message id, and the loop stops at the first
    // equal code, so at most one comparison is made per row of the list.
    for (const auto &[knownCode, words] : known) {
        if (knownCode == code)
            return message(words);
    }
    // strerror returns a pointer to text that a later call may overwrite; building the std::string
    // from it copies the text at once, so the result does not depend on later calls.
    return std::strerror(code);
}

// Fills the SystemError row with the words from systemErrorWords as the first value and the code
// itself as the second. The user therefore sees both the wording and the number, even for a code
// that only strerror describes.
std::string systemErrorText(int code)
{
    return message(Msg::SystemError, systemErrorWords(code), code);
}

// Filesystem calls report errors through std::error_code. When its category is the system or the
// generic one, the value is an errno number on POSIX systems, so it gets the same wording as an
// int code. A copy that fails for lack of space, reported as ENOSPC in one of these categories,
// thus gets the program's own no-space words and the number.
std::string systemErrorText(const std::error_code &error)
{
    if (error.category() == std::system_category() || error.category() == std::generic_category())
        return systemErrorText(error.value());
    // A code from any other category keeps the text of its own category, without a number in
    // parentheses, since its value need not be an errno number.
    return error.message();
}

// Returns the text of the row for id, with each placeholder %1 to %9 replaced by the value at that
// position in values. The id must be one of the table's rows, because the lookup is a plain index.
// A value is inserted as it stands and is never scanned again, so a %2 inside a value stays
// literal text.
std::string messageText(Msg id, const std::vector<std::string> &values)
{
    // The row is chosen by position, which inOrder guarantees equals the Msg value. The view
    // points at a static string literal, so it stays valid for the whole loop.
    const std::string_view text = messages[std::size_t(id)].second;
    std::string filled;
    // The template's size is only a starting capacity: the inserted values may make the result
    // longer, and missing values may make it shorter.
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character, next is '\0', so a % at the end of the text is copied as it is,
        // and text is never read past its end.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only a % followed by one digit from 1 to 9 is a placeholder. %0, %x and a lone % are
        // copied unchanged, and %12 means the first value followed by the character 2. In a UTF-8
        // text, every byte of a multi-byte letter is 0x80 or above, so none is taken for a % or a
        // digit, and such letters are copied byte by byte intact.
        if (text[i] == '%' && next >= '1' && next <= '9') {
            // Placeholders count from 1 and the values from 0, so %3 takes values[2].
            const std::size_t value = std::size_t(next - '1');
            // A placeholder with no matching value produces nothing: the template "%1 (%2)" with
            // the single value "a" gives "a ()".
            if (value < values.size())
                filled += values[value];
            // Skips the digit that was just consumed, so it does not appear after the inserted
            // value.
            ++i;
        } else {
            // Any other byte, including a % that is not a placeholder, is copied through
            // unchanged.
            filled += text[i];
        }
    }
    // A template without placeholders comes back unchanged, whatever values are given.
    return filled;
}

} // namespace zor
