// The messages that the graph readers and the file layer give as text (the
// .grf reader's bad lines, the other formats' errors and notes, a file that
// cannot be opened) in the window's language. The readers keep their own
// texts, which lintara-cli prints and --json callers read; the window
// translates them where it shows them: each known text is a pattern whose
// inserts (%1, %2, ...) match any text and are translated in turn, so that
// "a.dot, line 3: syntax error near 'x'" comes out whole in Indonesian.
// A text that matches no pattern is shown as it is.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

QString WindowMessage(const QString& text);
QString WindowMessage(const std::string& text);

// The readers' English texts that the window knows, as patterns; each has
// its Indonesian in messages_id.ts.
QStringList KnownReaderTexts();
