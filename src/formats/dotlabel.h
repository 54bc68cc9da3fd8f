// The text that Graphviz draws for a vertex of a DOT file, as plain text:
// what the vertex's name becomes on import.
//
//   a plain label  "\N" is the vertex's id and "\G" the graph's name (empty
//                  for an anonymous graph); entities (&amp;, &eacute;,
//                  &#233;, &#xE9;) are decoded; "\\" is "\", "\n", "\l" and
//                  "\r" end a line (a line break in the text; one that ends
//                  the label is dropped), any other "\x" is "x"
//   a record       (shape=record or Mrecord) the texts of its fields in
//                  order, joined by a space, ports ("<p>") left out; each
//                  field's text is a plain label; a label that is not a
//                  record's (unbalanced braces) is "\N", as Graphviz draws it
//   an HTML label  (label=<...>) its text without tags, entities decoded,
//                  "\N" and "\G" replaced, a line break or cell boundary
//                  as a space, runs of spaces as one
//
// The bytes are kept as they are, valid UTF-8 or not: the reader makes the
// label and the names UTF-8 first (Latin1ToUtf8) where the graph's charset
// is latin1. ("\r" gives a carriage return, the others a line feed, so that
// DotQuoted's text comes back byte for byte.)
#pragma once

#include <string>
#include <string_view>

enum class DotLabelKind { Plain, Record, Html };

struct DotNames {
    std::string_view Node;   // the vertex's id
    std::string_view Graph;  // the graph's name
    // Replacing "\N" stops once the text is longer than this: the text is
    // then too long to be a name and is not made whole.
    std::size_t Limit = std::string::npos;
};

std::string DotLabelText(std::string_view label, DotLabelKind kind, const DotNames& names);

// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// The label as DOT quoted strings that Graphviz (and DotLabelText) reads
// back as the same text: '"' and '\' escaped, line breaks as "\n" (LF) and
// "\r" (CR) with one more "\n" after a break that ends the text, '&' that
// would start an entity as "&amp;", NUL as U+FFFD; a long text in pieces
// joined by "+".
std::string DotQuoted(std::string_view text);
