#include "programtranslations.h"

#include <QCoreApplication>

namespace {

Language Running = Language::Indonesian;

}  // namespace

ProgramTranslations::ProgramTranslations(Language language, bool overridden, const QLocale& locale)
    : Chosen(language)
{
    auto install = [this](const QString& name) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, QStringLiteral(":/i18n")) && QCoreApplication::installTranslator(translator.get()))
            Installed.push_back(std::move(translator));
    };
    if (language == Language::English) {
        install(QStringLiteral("lintara_en"));
    } else {
        install(QStringLiteral("messages_id"));
    }
    // Qt's dialogs speak the locale's language where Qt has a translation
    // for it, except that a window in English gets English dialogs and a
    // language chosen in the settings is the dialogs' language too.
    QLocale dialogLocale = locale;
    if (overridden || (language == Language::English && LanguageForLocales(locale.uiLanguages()) != Language::English))
        dialogLocale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                     : QLocale(QLocale::Indonesian, QLocale::Indonesia);
    QtDialogs = std::make_unique<DialogTranslations>(dialogLocale);
    Running = language;
}

ProgramTranslations::~ProgramTranslations()
{
    QtDialogs.reset();
    for (const auto& translator : Installed)
        QCoreApplication::removeTranslator(translator.get());
    Running = Language::Indonesian;
}

Language CurrentLanguage()
{
    return Running;
}
