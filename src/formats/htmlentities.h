// The named character references of HTML (&eacute;, &amp;, ...), which
// Graphviz decodes in every label.
#pragma once

#include <optional>
#include <string_view>

// The character that "&NAME;" stands for, or none when NAME is not one.
std::optional<char32_t> HtmlEntity(std::string_view name);
