// The editor "lintara": opens the graph file named as its first argument.
#include "Application.h"
#include "Main.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A save past the file size limit fails with EFBIG and is reported,
    // instead of the signal ending the editor with the changes unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    TApplication app(argc, argv);
    TMainForm form;
    QStringList args = app.arguments();
    args.removeFirst();
    // An error of the start-up load is reported and the window still opens.
    RunHandler([&]() { form.FormCreate(args); });
    form.show();
    app.exec();
    return 0;
}
