// The program's own message texts: a string table keyed by small ids, and
// LoadMessageText, which fills a text's inserts with values.
//
// Insert forms in the texts:
//   %1 .. %99          the argument of that number, a string, every byte of
//                      it (NUL bytes too); "%1!s!" alike
//   %1!d! .. %99!d!    the argument of that number, a 32-bit signed integer
//   %n                 a line break, CR LF
//   %%                 a percent sign
// Inserted values are never scanned for inserts again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Ids of the string table.
enum StringId : int {
    StrNotSaved = 1,        // "the file is not saved; save now?" (no inserts)
    StrBadKeyword = 2,      // %1: the keyword of a line
    StrBadConnector = 3,    // %1!d! .. %4!d!: the four numbers of an edge line
};

// Stands in for any text that cannot be loaded or formatted.
inline constexpr const char* MessageNotFound = "message not found";

// The raw text with this id, inserts unfilled; empty when there is none.
std::string LoadStr(int id);

using MessageArg = std::variant<std::string, std::int32_t>;

// Fills the inserts of pattern with args (argument 1 is args[0]). Gives
// nothing when an insert form is unknown, names a missing argument, or its
// argument has the other type.
std::optional<std::string> FormatMessageText(std::string_view pattern, const std::vector<MessageArg>& args);

// The text with this id with its inserts filled, or "message not found" when
// the text is missing or empty, cannot be formatted, or comes out empty.
std::string LoadMessageTextArgs(int id, const std::vector<MessageArg>& args);

inline MessageArg MessageInsert(const std::string& text) { return text; }
inline MessageArg MessageInsert(std::string_view text) { return std::string(text); }
inline MessageArg MessageInsert(const char* text) { return std::string(text ? text : ""); }
inline MessageArg MessageInsert(std::int32_t number) { return number; }
// Any other type must be converted by the caller.
template <class T>
MessageArg MessageInsert(T) = delete;

// LoadMessageText(StrBadConnector, x1, y1, x2, y2): strings for plain
// inserts, 32-bit integers for "!d!" inserts, in insert order.
template <class... Args>
std::string LoadMessageText(int id, const Args&... args)
{
    return LoadMessageTextArgs(id, {MessageInsert(args)...});
}
