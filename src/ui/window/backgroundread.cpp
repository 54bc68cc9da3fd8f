#include "backgroundread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// What the worker hands back; shared, since a cancelled read outlives the
// call that started it.
struct WorkerState {
    ReadResult Result;
    std::exception_ptr Error;
    std::atomic<bool> Done{false};
};

// One read at a time: Graphviz's parser and layout keep global state, and
// a cancelled read goes on until it ends.
std::mutex ReaderInUse;

}  // namespace

std::optional<ReadResult> ReadGraphInBackground(QWidget* parent, const std::string& fileName,
                                                GraphFormat format, const QString& label)
{
    auto state = std::make_shared<WorkerState>();
    std::thread([state, fileName, format] {
        const std::lock_guard<std::mutex> alone(ReaderInUse);
        try {
            state->Result.Graph = ReadGraphFile(fileName, format, [&](const std::string& text) {
                state->Result.Messages.push_back(text);
            });
        } catch (...) {
            state->Error = std::current_exception();
        }
        state->Done = true;
    }).detach();

    // Until the progress box shows, input waits: nothing else starts in
    // the window while the file is read.
    QEventLoop loop;
    QProgressDialog progress(label, QCoreApplication::translate("BackgroundRead", "Batal"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    progress.reset();  // hidden until the half second is over
    bool cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (state->Done)
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(500, &loop, [&] { loop.quit(); });
    if (!state->Done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!state->Done) {
        progress.show();
        loop.exec();
    }
    if (cancelled)
        return std::nullopt;
    if (state->Error)
        std::rethrow_exception(state->Error);
    return std::move(state->Result);
}
