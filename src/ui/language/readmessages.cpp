/*
 * Turns a message back into the source text it was made from and looks up that text's translation.
 * Each source text becomes one regular expression, built on the first call and kept, whose groups
 * catch the inserts. Translate tries them in table order, takes the first that fits and runs
 * itself on what each group caught, so that a place, an error and a token nested in one message
 * are each looked up.
 */
#include "readmessages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

struct MessageText {
    const char* Context;
    const char* Source;
};

// The core's texts, written in Indonesian (the window's own language); the
// English window has them in lintara_en.ts.
constexpr MessageText CoreTexts[] = {
    {"CoreMessage", QT_TRANSLATE_NOOP("CoreMessage", "Arsip belum disimpan.\r\nSimpan sekarang?")},
    {"CoreMessage", QT_TRANSLATE_NOOP("CoreMessage", "Kesalahan kata kunci pada arsip: %1")},
    {"CoreMessage", QT_TRANSLATE_NOOP("CoreMessage", "Kesalahan penghubung verteks pada arsip;\r\n"
                                                     "X1=%1  Y1=%2  X2=%3  Y2=%4")},
};

// The texts of the graph formats and the file layer, written in English;
// the Indonesian window has them in messages_id.ts. The place of an error
// comes first, so that its text is matched on its own.
constexpr const char* ReaderTexts[] = {
    "%1, line %2, column %3: %4",
    "%1, line %2: %3",
    "Cannot open file %1: %2",
    "Cannot open file %1",
    "Cannot read file %1: %2",
    "Cannot read file %1",
    "Cannot create file %1: %2",
    "Cannot write file %1: %2",
    "Premature end of document",
    "the quoted field is not closed",
    "a quote inside a field that does not start with one",
    "a closing quote must be followed by a separator or the line's end",
    "syntax error near %1",
    "syntax error in line %1 near %2",
    "syntax error",
    "not a DOT graph",
    "the file holds no graph",
    "the file holds no <graph> element",
    "a document type declaration is not accepted",
    "the document ends too early",
    "the string is not closed",
    "the list is not closed",
    "a key is expected here",
    "the first name is empty",
    "the second name is empty",
    "a row needs an id or both a source and a target",
    "the edge names an unknown id %1",
    "the edge names an unknown vertex %1",
    "the id %1 is given twice",
    "a <node> has no id",
    "an <edge> needs a source and a target",
    "the node has no id",
    "the edge has no source",
    "the edge has no target",
    "a coordinate must be a number",
    "a name is longer than %1 bytes",
    "the gzip data ends too early",
    "the gzip data is followed by bytes that are not gzip data",
    "%1: %2 edge label(s) left out",
    "%1: %2 edge weight(s) left out",
    "%1: %2 edge(s) from a vertex to itself left out",
    "%1: %2 repeated edge(s) left out",
    "%1: %2 arc(s) of a directed graph read as undirected edges",
    "%1: %2 arc(s) joined with the opposite arc into one edge",
    "%1: %2 name(s) with line breaks: each line break became a space",
    "%1: %2 vertex(es) on a cell that another vertex has moved to the nearest free cell",
    "%1: %2 position(s) that are not finite numbers ignored; the graph is laid out",
    "%1: %2 edges (%3 of them made by edges between subgraphs, each joining every vertex of one to every vertex of the other)",
    "%1: %2 edges",
    "the gzip data is damaged (%1)",
    "the edge names an unknown node id %1",
    "unexpected character %1",
    "the file holds no %1",
    // The names of the formats in the file dialogs' filters.
    "Edge list",
};

// One known text, ready for matching. Group n of Match holds what stood at %n only because the
// sources number their inserts from left to right; a source with %2 before %1 would swap them.
struct Pattern {
    QRegularExpression Match;
    const char* Context;
    const char* Source;
};

// Escapes the text between the inserts and puts a lazy group in place of each one: "Cannot open
// file %1: %2" gets one group for the file and one for the reason. The anchors keep a known text
// from matching inside a longer one, and the closing anchor stretches the last group, which would
// otherwise catch nothing.
QRegularExpression PatternOf(const QString& source)
{
    // Each insert matches any text, the shortest that lets the rest match.
    QString expression = QStringLiteral("^");
    static const QRegularExpression insert(QStringLiteral("%\\d+"));
    qsizetype at = 0;
    for (auto it = insert.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*?)");
        at = m.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
    // Without this option a dot stops at a line break, and an insert that contains one would not
    // match.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The order of the tables is the order of trial, so a narrower text must stand before a wider one:
// "the file holds no graph" comes before "the file holds no %1", which would take "graph" as an
// insert.
const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> list;
        for (const MessageText& text : CoreTexts)
            list.push_back({PatternOf(QString::fromUtf8(text.Source)), text.Context, text.Source});
        for (const char* text : ReaderTexts)
            list.push_back({PatternOf(QString::fromUtf8(text)), "ReaderMessage", text});
        return list;
    }();
    return patterns;
}

QString Translate(const QString& text, int depth)
{
    // Bounds the recursion: the whole message is depth 0, and text nested at depth 4 comes back
    // untranslated. A group may also have caught nothing.
    if (depth > 3 || text.isEmpty())
        return text;
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch m = pattern.Match.match(text);
        if (!m.hasMatch())
            continue;
        // Filled in one pass, so that an insert's own "%2" stays as it is.
        const QString translated = QCoreApplication::translate(pattern.Context, pattern.Source);
        QString shown;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            // Looks one digit ahead, so only %1 to %9 can be filled; a % that ends the text gives
            // -1 and is copied. The numbers are read from the translation, which may therefore put
            // the inserts in another order.
            const int number = i + 1 < translated.size() ? translated[i + 1].digitValue() : -1;
            if (translated[i] == QLatin1Char('%') && number >= 1 && number <= m.lastCapturedIndex()) {
                shown += Translate(m.captured(number), depth + 1);
                // Steps over the digit; the loop itself steps over the %.
                ++i;
            } else {
                shown += translated[i];
            }
        }
        return shown;
    }
    return text;
}

}  // namespace

QString WindowMessage(const QString& text)
{
    return Translate(text, 0);
}

QStringList KnownReaderTexts()
{
    QStringList texts;
    for (const char* text : ReaderTexts)
        texts << QString::fromUtf8(text);
    return texts;
}

// The length is passed along so that a zero byte does not end the text.
QString WindowMessage(const std::string& text)
{
    return WindowMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
