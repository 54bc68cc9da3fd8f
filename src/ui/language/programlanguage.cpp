/*
 * Decides the language the program starts in and keeps the user's choice. StartLanguage lets a
 * stored choice win and otherwise goes through the locale's languages in order of preference, with
 * Indonesian when none decides.
 */
#include "programlanguage.h"

#include <QSettings>

namespace {

constexpr char SettingKey[] = "language";

// The user's settings of the editor: $XDG_CONFIG_HOME/lintara/lintara.conf.
#define LINTARA_SETTINGS QStringLiteral("lintara"), QStringLiteral("lintara")

}  // namespace

Language LanguageForLocales(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // Only the part before the first "-" or "_" counts: "en-US" and "en_GB" both give "en".
        // Other languages are passed over, so "fr" followed by "en" gives English.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // "in" is the old code of Indonesian.
        if (language == QLatin1String("id") || language == QLatin1String("in"))
            return Language::Indonesian;
        if (language == QLatin1String("en"))
            return Language::English;
        if (language == QLatin1String("c") || language == QLatin1String("posix"))
            return Language::Indonesian;
    }
    return Language::Indonesian;
}

QString LanguageSetting()
{
    // A stored value other than the two codes is treated as no choice.
    const QString code = QSettings(LINTARA_SETTINGS).value(SettingKey).toString();
    return code == QLatin1String("id") || code == QLatin1String("en") ? code : QString();
}

void SetLanguageSetting(const QString& code)
{
    QSettings settings(LINTARA_SETTINGS);
    // Following the system is stored as the absence of the key.
    if (code.isEmpty())
        settings.remove(SettingKey);
    else
        settings.setValue(SettingKey, code);
}

Language StartLanguage(const QLocale& locale)
{
    const QString setting = LanguageSetting();
    if (setting == QLatin1String("en"))
        return Language::English;
    if (setting == QLatin1String("id"))
        return Language::Indonesian;
    return LanguageForLocales(locale.uiLanguages());
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("id");
}
