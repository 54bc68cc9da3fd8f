// The translators of a running program: the window's texts in its language
// (English from lintara_en.qm; Indonesian is the language they are written
// in), the messages of the graph readers (written in English) in Indonesian
// for an Indonesian window, and Qt's own dialogs (see dialogtexts.h).
#pragma once

#include "dialogtexts.h"
#include "programlanguage.h"

#include <QTranslator>

#include <memory>
#include <vector>

class ProgramTranslations {
public:
    // Installs the translators for the language into the application;
    // they stay until this object is destroyed. overridden: the language
    // was chosen in the settings rather than by the locale, and Qt's
    // dialogs follow it rather than the locale.
    ProgramTranslations(Language language, bool overridden, const QLocale& locale = QLocale::system());
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    Language language() const { return Chosen; }

private:
    Language Chosen;
    std::vector<std::unique_ptr<QTranslator>> Installed;
    std::unique_ptr<DialogTranslations> QtDialogs;
};

// The language the program runs in, as ProgramTranslations installed it
// (Indonesian when none was installed, as in tests).
Language CurrentLanguage();
