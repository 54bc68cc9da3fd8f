// The vertices of a file by their keys (ids), for the readers.
//
// Most big files number their vertices: "n0", "n1", ... (Lintara, igraph,
// yEd) or "0", "1", ... (NetworkX's numbered vertices), each vertex's key
// its own index. While every key so far is of one such form and names the
// vertex of that index, no key is stored and a lookup reads the number; the
// first key that is not (another form, a gap, another order) moves every
// key into Abseil's hash table, where the rest go too.
#pragma once

#include <absl/container/flat_hash_map.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class KeyIndex {
public:
    // The index under the key, if any.
    std::optional<std::uint32_t> Find(std::string_view key) const;
    // The index under the key, and true when the key was new and is now
    // under index, the number of keys so far.
    std::pair<std::uint32_t, bool> Insert(std::string_view key);
    // The same for the key "n" and the number's decimal digits, without
    // writing them while the keys are numbered that way.
    std::optional<std::uint32_t> FindPrefixed(std::uint64_t number) const;
    std::pair<std::uint32_t, bool> InsertPrefixed(std::uint64_t number);
    // Forgets every key.
    void Clear();

private:
    enum class Form { None, Prefixed, Plain, Table };  // the keys so far: none, "nK", "K", any

    // The number K of a key of the form, or none.
    static std::optional<std::uint32_t> Numbered(std::string_view key, Form form);
    void MoveToTable();

    Form Keys = Form::None;
    std::uint32_t Count = 0;
    absl::flat_hash_map<std::string, std::uint32_t> Table;
};
