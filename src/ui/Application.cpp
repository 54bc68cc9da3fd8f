/*
 * Every event Qt delivers passes through notify and RunHandler, whose catch clauses call
 * ShowApplicationError to translate, punctuate and show the message.
 */
#include "Application.h"

#include "appicon.h"
#include "dialogs.h"
#include "readmessages.h"


TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("lintara");
    setDesktopFileName("io.github.lintara.Lintara");
    setWindowIcon(LintaraIcon());
    Translations = std::make_unique<ProgramTranslations>(StartLanguage(), !LanguageSetting().isEmpty());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false when the handler throws, so Qt is told the event was not handled.
    bool handled = false;
    RunHandler([&]() { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString ErrorBoxText(const QString& message)
{
    QString text = message;
    // "Out of memory" becomes "Out of memory."; an empty message becomes a lone full stop.
    if (!text.endsWith('.'))
        text += '.';
    return text;
}

void ShowApplicationError(const QString& message)
{
    Dialogs().ErrorBox(QApplication::activeWindow(), ErrorBoxText(WindowMessage(message)), QStringLiteral("Lintara"));
}
