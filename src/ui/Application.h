// The application object: its title "Lintara" and the standard handling of
// errors: an exception that leaves an event handler is shown in an error box
// titled "Lintara" and the program goes on.
#pragma once

#include "programtranslations.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <new>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    QString Title() const { return QStringLiteral("Lintara"); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // The window and Qt's dialogs in the language of the locale or of the
    // "Bahasa" setting.
    std::unique_ptr<ProgramTranslations> Translations;
};

// The text of an error as the error box shows it: a full stop is added when
// the message does not end in one.
QString ErrorBoxText(const QString& message);

// Shows the error in the application's error box, titled "Lintara". Usable
// with or without a TApplication.
void ShowApplicationError(const QString& message);

// Runs an event handler with the standard handling of errors: an exception
// that leaves it is shown in the application's error box, and the program
// goes on with the state the handler had reached. Handlers run through this
// so that no exception unwinds through Qt's own code.
template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ShowApplicationError(QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
    }
}
