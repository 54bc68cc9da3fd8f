// The language of Qt's own dialogs (the file and print dialogs, their
// questions, the standard buttons of message boxes). Where the window speaks
// Indonesian, for which Qt has no translation, Qt's translation for the
// user's locale is used where one is installed (Debian's
// qt6-translations-l10n), and otherwise Indonesian texts of our own.
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

class DialogTranslations {
public:
    // Installs the translation for locale into the application; it stays
    // until this object is destroyed.
    explicit DialogTranslations(const QLocale& locale);
    ~DialogTranslations();
    DialogTranslations(const DialogTranslations&) = delete;
    DialogTranslations& operator=(const DialogTranslations&) = delete;

    // True when Qt's own translation for the locale was found.
    bool QtTranslationLoaded() const { return QtLoaded; }

private:
    std::unique_ptr<QTranslator> Translator;
    bool QtLoaded = false;
};
