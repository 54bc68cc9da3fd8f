// The editor "lintara": opens the graph file named as its first argument.
#include "Application.h"
#include "Main.h"
#include "recoverycopy.h"
#include "recoveryfiles.h"
#include "recoveryoffer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv)
{
    // A save past the file size limit fails with EFBIG and is reported,
    // instead of the signal ending the editor with the changes unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    TApplication app(argc, argv);
    FirstFrameClock firstFrame;
    if (qEnvironmentVariableIsSet("LINTARA_FIRST_FRAME_CLOCK"))
        app.installEventFilter(&firstFrame);
    TMainForm form;
    // While the graph has unsaved changes, a copy follows it; a clean quit
    // (leaving this scope) removes it, a crash or a kill leaves it.
    RecoveryCopy recovery(form.Document());
    QStringList args = app.arguments();
    args.removeFirst();
    // An error of the start-up load is reported and the window still opens.
    RunHandler([&]() { form.FormCreate(args); });
    form.show();
    // Once the window is up: the copies of editors that are gone.
    QTimer::singleShot(0, &form, [&]() {
        RunHandler([&]() { OfferRecoveryCopies(&form, TMainForm::Caption(), form.Document(), recovery, RecoveryFolder()); });
    });
    app.exec();
    return 0;
}
