/*
 * Keeps one translator installed for as long as the object lives: Qt's own for the locale if it
 * loads, otherwise the Indonesian one from the resources.
 */
#include "dialogtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

DialogTranslations::DialogTranslations(const QLocale& locale)
{
    auto qt = std::make_unique<QTranslator>();
    QtLoaded = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QtLoaded) {
        Translator = std::move(qt);
    } else {
        // resources/translations/qt_dialogs_id.ts: the file dialog, the
        // print dialog, page set-up and message boxes in Indonesian.
        Translator = std::make_unique<QTranslator>();
        if (!Translator->load(QStringLiteral("qt_dialogs_id"), QStringLiteral(":/i18n")))
            qWarning("the Indonesian texts of Qt's dialogs are missing");
    }
    QCoreApplication::installTranslator(Translator.get());
}

DialogTranslations::~DialogTranslations()
{
    // The application holds only a plain pointer, so it must let go before the member frees the
    // translator.
    QCoreApplication::removeTranslator(Translator.get());
}
