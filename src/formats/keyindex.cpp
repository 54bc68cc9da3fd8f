/*
 * Hands out indexes 0, 1, 2, ... to new keys, working from a form that the first insertion picks.
 * In the two numbered forms Count alone describes the keys: exactly the numbers below it are
 * present. The form changes at most once more, to Table, and Count carries over, so indexes
 * already given stay valid. Only Clear goes back to the start.
 */
#include "keyindex.h"

namespace {

// Abseil's own string_view (Debian builds it without std::string_view).
absl::string_view AbslView(std::string_view key)
{
    return absl::string_view(key.data(), key.size());
}

}  // namespace

// Accepts just the spelling that std::to_string would give, so "n07" is no number; otherwise it
// would be taken for "n7".
std::optional<std::uint32_t> KeyIndex::Numbered(std::string_view key, Form form)
{
    if (form == Form::Prefixed) {
        if (key.empty() || key[0] != 'n')
            return std::nullopt;
        key.remove_prefix(1);
    }
    // Decimal digits without a leading zero, below 2^32.
    if (key.empty() || key.size() > 10 || (key[0] == '0' && key.size() > 1))
        return std::nullopt;
    // At most ten digits come here, so the sum cannot overflow 64 bits before the range check.
    std::uint64_t number = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

std::optional<std::uint32_t> KeyIndex::Find(std::string_view key) const
{
    if (Keys == Form::Table) {
        const auto at = Table.find(AbslView(key));
        return at == Table.end() ? std::nullopt : std::optional<std::uint32_t>(at->second);
    }
    const std::optional<std::uint32_t> number = Keys == Form::None ? std::nullopt : Numbered(key, Keys);
    return number && *number < Count ? number : std::nullopt;
}

std::pair<std::uint32_t, bool> KeyIndex::Insert(std::string_view key)
{
    if (Keys == Form::None && Count == 0)
        Keys = Numbered(key, Form::Prefixed) == 0u ? Form::Prefixed : Numbered(key, Form::Plain) == 0u ? Form::Plain : Form::Table;
    if (Keys != Form::Table) {
        const std::optional<std::uint32_t> number = Numbered(key, Keys);
        if (number && *number < Count)
            return {*number, false};
        if (number && *number == Count)
            return {Count++, true};
        // A gap or another spelling: after "n0" and "n1", the key "n5" lands here and gets index 2
        // from the table.
        MoveToTable();
    }
    const auto [at, added] = Table.try_emplace(AbslView(key), Count);
    Count += added ? 1 : 0;
    return {at->second, added};
}

std::optional<std::uint32_t> KeyIndex::FindPrefixed(std::uint64_t number) const
{
    if (Keys == Form::Prefixed)
        return number < Count ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(number)) : std::nullopt;
    // Keys without a letter, or none yet, never hold "n...".
    return Keys == Form::Table ? Find("n" + std::to_string(number)) : std::nullopt;
}

std::pair<std::uint32_t, bool> KeyIndex::InsertPrefixed(std::uint64_t number)
{
    if (Keys == Form::None && Count == 0 && number == 0)
        Keys = Form::Prefixed;
    if (Keys == Form::Prefixed && number < Count)
        return {static_cast<std::uint32_t>(number), false};
    if (Keys == Form::Prefixed && number == Count && number <= UINT32_MAX)
        return {Count++, true};
    return Insert("n" + std::to_string(number));
}

void KeyIndex::MoveToTable()
{
    Table.reserve(Count + Count / 2);
    const std::string prefix = Keys == Form::Prefixed ? "n" : "";
    // The keys were never stored, but each is its prefix and index, so they are written anew; this
    // needs the old form, so Keys changes last.
    for (std::uint32_t i = 0; i < Count; ++i)
        Table.emplace(prefix + std::to_string(i), i);
    Keys = Form::Table;
}

void KeyIndex::Clear()
{
    // The temporary takes over the table's memory and frees it at once.
    absl::flat_hash_map<std::string, std::uint32_t>().swap(Table);
    Keys = Form::None;
    Count = 0;
}
