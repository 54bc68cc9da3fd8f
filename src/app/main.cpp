// The editor "lintara": opens the graph file named on its command line.
#include "Application.h"
#include "mainwindow.h"
#include "recoverycopy.h"
#include "recoveryfiles.h"
#include "recoveryoffer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// With LINTARA_FIRST_FRAME_CLOCK in the environment, the editor writes the
// wall clock (seconds since 1970) to the standard error once its window has
// painted and shown its first frame: the start-up benchmark
// (bench/startup.sh) compares it with the moment it started the process.
class FirstFrameClock : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            // Runs when the event loop is back: after the whole window is
            // painted and put on the screen.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::fprintf(stderr, "first frame %.6f\n", std::chrono::duration<double>(now).count());
                std::fflush(stderr);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Seen = false;
};

// With LINTARA_PRINT_MENUS in the environment, the editor writes the titles
// of its menu bar to the standard error once its window is up, one line
// "menus: TITLE|TITLE|..." with their Alt key marks: the end-to-end tests
// (tests/e2e/languages.sh) read the window's language from it.
void PrintMenuTitles(const QMainWindow& window)
{
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    std::fprintf(stderr, "menus: %s\n", qUtf8Printable(titles.join(QLatin1Char('|'))));
    std::fflush(stderr);
}

// The command line: --help and --version print and end the program; the
// first file named is opened. Returns the exit status when the program
// ends here.
std::optional<int> ReadCommandLine(const QStringList& arguments, QStringList& files)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lintara, the vertex editor: draw a graph on a grid of cells "
                                                    "and watch its breadth-first search."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this text."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the program's version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A graph file to open: .grf, GraphML, DOT, GML, CSV, edge list or "
                                                "node-link JSON (the others come in as new, unsaved graphs)."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "lintara: %s\n\n%s", qUtf8Printable(parser.errorText()), qUtf8Printable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("lintara %s\n", LINTARA_VERSION);
        return 0;
    }
    files = parser.positionalArguments();
    if (files.size() > 1)
        std::fprintf(stderr, "lintara: opens one file at a time: %s is opened; not opened: %s\n",
                     qUtf8Printable(files.first()), qUtf8Printable(files.mid(1).join(QStringLiteral(", "))));
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    // A save past the file size limit fails with EFBIG and is reported,
    // instead of the signal ending the editor with the changes unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    TApplication app(argc, argv);
    QStringList files;
    if (const std::optional<int> status = ReadCommandLine(app.arguments(), files))
        return *status;
    FirstFrameClock firstFrame;
    if (qEnvironmentVariableIsSet("LINTARA_FIRST_FRAME_CLOCK"))
        app.installEventFilter(&firstFrame);
    MainWindow form;
    // While the graph has unsaved changes, a copy follows it; a clean quit
    // (leaving this scope) removes it, a crash or a kill leaves it.
    RecoveryCopy recovery(form.document());
    // An error of the start-up load is reported and the window still opens.
    RunHandler([&]() { form.start(files.mid(0, 1)); });
    form.show();
    // Once the window is up: the copies of editors that are gone.
    if (qEnvironmentVariableIsSet("LINTARA_PRINT_MENUS"))
        QTimer::singleShot(0, &form, [&]() { PrintMenuTitles(form); });
    QTimer::singleShot(0, &form, [&]() {
        RunHandler([&]() { OfferRecoveryCopies(&form, MainWindow::caption(), form.document(), recovery, RecoveryFolder()); });
    });
    app.exec();
    return 0;
}
