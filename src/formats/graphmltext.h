// The GraphML reader's view of values: text as Qt's QString methods read
// it (trimmed, lower case, numbers, lengths in UTF-16 units), with a fast
// path for the plain ASCII that nearly every file holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of UTF-8 text in UTF-16 units.
std::size_t Utf16Length(std::string_view text);
// Whether the text is empty or white space alone (QString::trimmed).
bool IsBlank(std::string_view text);
// The text in lower case (QString::toLower).
std::string LowerCase(std::string_view text);
// The first count UTF-16 units of the text (QString::left).
std::string Left(std::string_view text, std::size_t count);
// The whole number of the text, 0 when it is none (QString::toInt).
int ToInt(std::string_view text);
// The number of the text when it is a finite one, else 0 (a yEd coordinate).
double Coordinate(std::string_view text);
// The number of the trimmed text when it is a finite one.
std::optional<double> ToNumber(std::string_view text);

enum class Mark { None, Start, Finish };
// A role's mark: "start" or "finish" trimmed, in any letter case.
Mark MarkOf(std::string_view role);
