// The language of the window: Indonesian, the language its texts are
// written in, or English, the first translation. It follows the user's
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) unless the
// "Bahasa" setting of the help menu names one; a locale without a
// translation (C and POSIX included) gets Indonesian.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

enum class Language { Indonesian, English };

// The language for a list of the user's languages in order of preference
// (QLocale::uiLanguages()): the first that is Indonesian or English, else
// Indonesian.
Language LanguageForLocales(const QStringList& uiLanguages);

// The setting that overrides the locale: "" (follow the locale), "id" or "en".
QString LanguageSetting();
void SetLanguageSetting(const QString& code);

// The language the program starts in: the setting's, or the locale's.
Language StartLanguage(const QLocale& locale = QLocale::system());

// "id" or "en".
QString LanguageCode(Language language);
