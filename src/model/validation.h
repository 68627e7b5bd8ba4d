#pragma once

#include "project.h"

#include <optional>
#include <string>
#include <string_view>

namespace zor {

// Checks of what a user types or a project file brings. Each gives the message that refuses
// the value, or nothing when the value is fine.

enum class MidletField
{
    Name,
    Vendor,
    Version,
    Icon
};

// A text kept as one line of a code page 1251 file: it may hold no control character (a line
// end would split the line, in the manifest too) and nothing the code page cannot hold.
// `caption` names the field in the message.
std::optional<std::string> lineTextError(std::string_view caption, std::string_view text);
// A level or object name.
std::optional<std::string> nameError(std::string_view name);
// The field's caption in the MIDlet dialog and in messages.
std::string midletFieldCaption(MidletField field);
// The longest MIDlet name, in characters: the game's archive is named after it, and its file
// name ("<name>.jar", each Cyrillic letter two bytes) must fit the 255 bytes a file name may
// have.
inline constexpr size_t maxMidletNameCharacters = 100;
// A MIDlet field. The version must besides be major.minor[.micro], as phones expect; the name
// may hold no comma (the manifest's "MIDlet-1" splits at commas) nor "/" (it names the archive)
// and at most maxMidletNameCharacters characters.
std::optional<std::string> midletFieldError(MidletField field, std::string_view value);

// Whether a property value is an integer expression that Java reads as an int: decimal
// numbers without leading zeros, "+ - * / % ( )" and blanks. The empty value stands for 0.
bool isIntegerExpression(std::string_view value);
// A property value of an object; `property` is the property's name or number.
std::optional<std::string> propertyValueError(std::string_view objectName,
                                              std::string_view property, std::string_view value);

// The name of an object's exported picture: the name's file part (after the last "\", ":" or
// "/") with its extension replaced by ".png", or ".png" appended.
std::string imageFileName(std::string_view name);
// The game's title picture, which no object's picture may replace.
inline constexpr std::string_view titleImageFile = "logo.png";

struct ObjectRef
{
    ObjectKind kind = ObjectKind::Fon;
    int number = 0; // 1-based definition number

    bool operator==(const ObjectRef &) const = default;
};

// "фоновый объект «hero»" or "активный объект «hero»".
std::string objectDescription(const Project &project, ObjectRef object);
// The object of either kind, other than `self`, whose picture would have the same file name
// as one of an object named `name`.
std::optional<ObjectRef> imageNameClash(const Project &project, std::string_view name,
                                        std::optional<ObjectRef> self = std::nullopt);
// A name typed for a new object, or for `self` when it is renamed: refused when its picture
// would replace another object's or the title picture.
std::optional<std::string> imageNameError(const Project &project, std::string_view name,
                                          std::optional<ObjectRef> self = std::nullopt);
// The first two objects of the project whose pictures share a file name, or an object whose
// picture would replace the title picture; the message names both.
std::optional<std::string> projectImageNameError(const Project &project);

} // namespace zor
