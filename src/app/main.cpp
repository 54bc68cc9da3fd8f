// The editor "lintara": opens the graph file named as its first argument.
#include "Application.h"
#include "Main.h"

int main(int argc, char** argv)
{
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
