/*
 * Looks up message texts by id and fills their numbered inserts from a list of typed arguments.
 * LoadMessageTextArgs joins the two steps: LoadStr finds the pattern, FormatMessageText expands
 * it, and a failure in either becomes the fixed MessageNotFound text, so callers have no error to
 * handle.
 */
#include "Utilfuncs.h"

#include <charconv>

namespace {

struct StringEntry {
    int Id;
    const char* Text;
};

// The string table. Texts 1 to 3 are the program's own; their Indonesian
// wording is what the user sees.
constexpr StringEntry StringTable[] = {
    {StrNotSaved, "Arsip belum disimpan.\r\nSimpan sekarang?"},
    {StrBadKeyword, "Kesalahan kata kunci pada arsip: %1"},
    {StrBadConnector, "Kesalahan penghubung verteks pada arsip;%nX1=%1!d!  Y1=%2!d!  X2=%3!d!  Y2=%4!d!"},
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string LoadStr(int id)
{
    for (const StringEntry& entry : StringTable)
        if (entry.Id == id)
            return entry.Text;
    return {};
}

std::optional<std::string> FormatMessageText(std::string_view pattern, const std::vector<MessageArg>& args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i++];
        if (c != '%') {
            out += c;
            continue;
        }
        // A lone percent sign at the very end has no form character to read, so the whole pattern
        // is rejected.
        if (i == pattern.size())
            return std::nullopt;
        const char form = pattern[i++];
        if (form == '%') {
            out += '%';
            continue;
        }
        if (form == 'n') {
            out += "\r\n";
            continue;
        }
        if (form < '1' || form > '9')
            return std::nullopt;
        // At most two digits belong to the number: %12 is argument 12, and %123 is argument 12
        // followed by a literal 3. The first digit is 1 to 9, so index is at least 1 and index - 1
        // below cannot wrap.
        std::size_t index = static_cast<std::size_t>(form - '0');
        if (i < pattern.size() && IsDigit(pattern[i]))
            index = index * 10 + static_cast<std::size_t>(pattern[i++] - '0');
        bool number = false;
        if (i < pattern.size() && pattern[i] == '!') {
            // An exclamation mark right after the number always opens a type, so literal text
            // cannot begin with one there. For %1!d! the part between the two marks is "d";
            // without a closing mark formatting fails.
            const std::size_t close = pattern.find('!', i + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            const std::string_view type = pattern.substr(i + 1, close - i - 1);
            if (type == "d")
                number = true;
            else if (type != "s")
                return std::nullopt;
            i = close + 1;
        }
        if (index > args.size())
            return std::nullopt;
        const MessageArg& arg = args[index - 1];
        if (number) {
            const std::int32_t* value = std::get_if<std::int32_t>(&arg);
            if (!value)
                return std::nullopt;
            // The longest value, -2147483648, takes 11 characters, so the conversion always fits.
            char digits[16];
            const auto result = std::to_chars(digits, digits + sizeof digits, *value);
            out.append(digits, result.ptr);
        } else {
            const std::string* text = std::get_if<std::string>(&arg);
            if (!text)
                return std::nullopt;
            out += *text;
        }
    }
    return out;
}

std::string LoadMessageTextArgs(int id, const std::vector<MessageArg>& args)
{
    const std::string pattern = LoadStr(id);
    if (pattern.empty())
        return MessageNotFound;
    std::optional<std::string> text = FormatMessageText(pattern, args);
    if (!text || text->empty())
        return MessageNotFound;
    return std::move(*text);
}
