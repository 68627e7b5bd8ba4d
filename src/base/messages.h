#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zor {

// Every message that the studio or zorc shows a user. The texts stand in one table
// (messages.cpp), in the interface's language, so both programs say the same thing; %1, %2…
// in a text are filled with the values given to message().
enum class Msg
{
    // Files, pictures and text.
    CannotOpenFile,
    CannotReadFile,
    NotAPlainFile,
    FileEndsEarly,
    FileTooShortFor,
    LineTooLong,
    ExpectedWholeNumber,
    ExpectedNumber,
    PictureSizeNotAllowed,
    CannotReadPng,
    CannotWriteEmptyPng,
    CannotWritePng,
    CannotWriteFile,
    CannotReplaceFile,
    CannotReplaceSpecialFile,
    KindFolder,
    KindFifo,
    KindDevice,
    KindSocket,
    KindOther,
    CannotDeleteFile,
    CannotCopyFile,
    CannotConvertText,
    IndexOutsideTable,
    SystemError,
    SystemNoSpace,
    SystemQuota,
    SystemPermission,
    SystemNotPermitted,
    SystemReadOnly,
    SystemNotFound,
    SystemNameTooLong,
    SystemIsFolder,
    SystemNotFolder,
    SystemExists,
    SystemBusy,
    SystemTooManyLinks,
    SystemInputOutput,
    SystemNotExecutable,
    SystemTooManyOpen,

    // The project file and the settings file.
    ExpectedValueInRange,
    ExpectedMarkerLine,
    ProjectFromLaterVersion,
    ProjectTextAfterEnd,
    CannotSaveValue,
    GridFieldNotNumber,

    // Project, level and definition operations.
    TooManyLevels,
    TooManyDefinitions,
    ObjectSlotOutside,
    MoveWouldLoseActions,
    MapPictureTooLarge,

    // Names, MIDlet fields and property values.
    FieldControlCharacter,
    FieldCharacterOutsideCodePage,
    MidletVersionFormat,
    MidletNameComma,
    MidletNameTooLong,
    MidletNamedAfterFile,
    MidletNameCaption,
    MidletVendorCaption,
    MidletVersionCaption,
    MidletIconCaption,
    NameCaption,
    PropertyNotInteger,
    FonObjectNamed,
    ActiveObjectNamed,
    TitlePicture,
    ImageNameTaken,
    ImageNameClash,

    // Events and the catalogue.
    CatalogueUnknownValue,
    CatalogueNoItem,
    NoEvent,
    TooManyEvents,
    TooManyActions,
    NoAction,
    NoGroup,
    NoGeneralColumn,
    NoFonObject,
    NoActiveObject,
    FonObjectCannotCarryActions,
    ActiveObjectCannotCarryActions,
    UnknownColumnKind,
    UnknownBuilderMode,
    NoBuilderField,
    NoBuilderOperator,
    NoDrawingKind,
    MinutesNotANumber,
    SecondsNotANumber,
    HundredthsNotANumber,
    CannotCopySound,

    // Conversion and code generation.
    CannotCreateFolder,
    FileShrankWhileRead,
    ObjectWithoutPicture,
    PlacedActiveObjectMissing,
    PlacedFonObjectMissing,

    // The build, the console and the emulator.
    BuildStepConversion,
    BuildStepPreparation,
    BuildStepCompile,
    BuildStepPreverify,
    BuildStepStaging,
    BuildStepArchive,
    ProcessorNotRunning,
    ProcessorEnded,
    BuildStepFailed,
    NoArchiveWritten,
    BuildStopped,
    BuildServiceCannotStart,
    BuildServiceEnded,
    CannotCreateBuildFolder,
    CannotRemoveOldArchive,
    CannotStageArchive,
    MidletNameCannotNameArchive,
    ProcessorCannotStart,
    NoArchiveToRun,
    CannotStartEmulator,
    EmulatorFailed,
    ToolsMissing,
    ToolMissing,
    ToolNotOnPath,
    ToolCldcLibrary,
    ToolMidpLibrary,
    ToolPreverifier,
    ToolArchiver,

    // The command line.
    CommandTakesArguments,
    UnknownCommand,
    OptionNeedsFolder,
    NoCommandGiven,

    // The program folder and installation.
    ProgramFolderHasColon,
    ProgramFolderHasLineBreak,
    CannotPrepareUserFolder,

    // The project document, undo and recovery copies.
    TooManyPlacements,
    LastLevelStays,
    RecoveryCopyNotWritten,
    RecoveryCopyNotRead,
    RecoveryTitle,
    RecoveryQuestion,
    RecoveryUntitled,
    RecoveryRestore,
    RecoveryDiscard,
    RecoveryKeep,
    StudioUsage,
    StudioUnknownOption,
    StudioRootNeedsFolder,
    StudioOneFileOnly,

    // The studio's dialogs.
    SettingGridX,
    SettingGridY,
    SettingGridWidth,
    SettingGridHeight,
    SettingGridRed,
    SettingGridGreen,
    SettingGridBlue,
    SettingScreenWidth,
    SettingScreenHeight,
    SettingBackgroundRed,
    SettingBackgroundGreen,
    SettingBackgroundBlue,
    SettingFolder,
    SettingShrinkGames,
    SettingNotANumber,
    SettingBelowOne,

    // The main window.
    Compiling,
    NoArchive,
    DeleteObjectQuestion,
    FonObjectTooltip,
    ActiveObjectTooltip,

    // Trajectories.
    TooManyPathPoints,
    PathPointPosition,
    // The level canvas.
    PointerReadout,
    SelectedReadout,
    PlacementHint,
    // Event references.
    DeleteLevelQuestion,
    ObjectNamedByEvents,
    NamingEvent,
    // Event value dialogs.
    CannotReadSounds,
    NoFonObjectToName,
    NoActiveObjectToName,
    SaveBeforeSound,
    UntranslatedPieces,
    EmptyExpression,
    ChooseTextList,
    // Events editor.
    ObjectsWithoutColumns,
    PasteIntoOtherObject,
    NothingCopied,
    // Background object editor.
    NoObjectChosen,

    // The active object editor.
    ControlKindNeedsLevel,
    ControlKindNotSaved,

    // Expression syntax and broken references.
    ExpressionFault,
    NothingBeforeSign,
    NothingAfterSign,
    SameSignsInARow,
    SignMissing,
    ClosingBracketMissing,
    ExtraClosingBracket,
    EmptyBrackets,
    FunctionNeedsBracket,
    NumberWithLeadingZero,
    NumberTooLarge,
    NamesMissing,
    DeletedLevel,
    DeletedFon,
    DeletedActive,
    AbsentLevel,
    AbsentFon,
    AbsentActive,
    BuildWithMissingReferences,
    ForeignNotFromCatalogue,
    ForeignWrongColumn,
    ForeignOtherObject,
    ForeignNumber,
    ForeignKey,
    ForeignSound,
    ForeignExpressionShape,
    ForeignExpressionCode,
    ForeignTextObjectAction,
    ForeignPrimitive,
    ConditionPlace,
    ActionPlace,
    EventPlace,
    LevelPlace,
    CompileErrorNamed,
    CompileErrorOutsideEvents,
    ItemCodeTooLong,
    EventCodeTooLong,
    GeneralColumnPlace,
    FonColumnPlace,
    ActiveColumnPlace,
    TextColumnPlace,
    SpecialColumn,
    SoundColumn,
    LevelColumn,
    TimerColumn,
    OneLevel,
    AllLevels,
    ForeignItem,
    ForeignMark,
    ForeignCodeStops,
    ForeignCodeMore,
    AllowForeignCode,
    ForeignCodeLoaded,
    // What a new user is told along the first game.
    BuildSucceeded,
    TokenNumberOutOfRange,
    NoTokenNumbers,
    PropertyDivisionByZero,
    PlacedMapEmpty,
};

// The system's error `code` (an errno value) in words, with its number: "нет места на диске
// (ошибка 28)". Codes without words of their own keep the system's text.
std::string systemErrorText(int code);
// The words alone, where the number is told otherwise.
std::string systemErrorWords(int code);
// The same for a std::error_code; one that is not the system's gives its own text.
std::string systemErrorText(const std::error_code &error);

// A message's text with its values filled in.
std::string messageText(Msg id, const std::vector<std::string> &values);

inline std::string messageValue(const std::string &value)
{
    return value;
}
inline std::string messageValue(std::string_view value)
{
    return std::string(value);
}
inline std::string messageValue(const char *value)
{
    return value;
}
inline std::string messageValue(const std::filesystem::path &value)
{
    return value.string();
}
template<std::integral Number>
std::string messageValue(Number value)
{
    return std::to_string(value);
}

template<typename... Values>
std::string message(Msg id, const Values &...values)
{
    return messageText(id, {messageValue(values)...});
}

} // namespace zor
